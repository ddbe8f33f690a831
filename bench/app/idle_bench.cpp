// SPDX-License-Identifier: GPL-3.0-or-later
// What the program costs while nothing happens: CPU time of the whole process (every thread) and
// frames drawn over a stretch of idle time, on the typing screen, on a finished test's results
// (replay paused), with the settings dialog open, and with the window inactive.
// Software scene graph by default; QUILLOW_IDLE_GL=1 keeps the platform's (OpenGL under xcb).
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <functional>

#include "bench_window.hpp"
#include "core_services.hpp"

using namespace quillow;

namespace {

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Lets what the set-up started (entrances, count-ups, fades) end, then measures `seconds` of idle.
void measure(QQuickWindow* window, const char* what, int seconds) {
  runFor(2000);
  int frames = 0;
  auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; },
                                  Qt::DirectConnection);
  const double cpuBefore = processCpuMs();
  runFor(seconds * 1000);
  const double cpuMs = processCpuMs() - cpuBefore;
  QObject::disconnect(counter);
  std::printf("%-40s cpu %5.1f %% of one core, %5.1f frames/s\n", what, 100.0 * cpuMs / (seconds * 1000.0),
              frames / double(seconds));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool gl = qEnvironmentVariableIsSet("QUILLOW_IDLE_GL");
  if (!gl) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QuillowApp::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  const auto quillow = bench::startApp(data, "quillow-idle-bench");
  if (!quillow) return 1;
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  QQuickWindow* window = quillow->window();
  window->requestActivate();
  AppStore& store = quillow->core().store();
  std::printf("platform %s, scene graph %s, %d s each\n", qPrintable(QGuiApplication::platformName()),
              gl ? "platform default" : "software", seconds);

  store.updateSettings({{"mode", "words"}, {"wordsOption", 25}});
  measure(window, "typing screen, idle", seconds);

  // A finished test at a person's pace, so that it counts.
  store.updateSettings({{"mode", "words"}, {"wordsOption", 10}});
  while (store.state().status != Status::Finished) {
    quillow->core().skipClock(180);
    store.type(store.state().target[store.state().typedLength]);
  }
  measure(window, "results screen, replay paused", seconds);

  QQuickItem* frame = bench::findItem(window->contentItem(), "appFrame");
  if (!frame) return 1;
  store.restartTest();
  frame->setProperty("settingsOpen", true);
  measure(window, "settings dialog open", seconds);
  frame->setProperty("settingsOpen", false);

  // Another window takes the focus: the program's window is inactive.
  QWindow other;
  other.resize(200, 200);
  other.show();
  other.requestActivate();
  runFor(500);
  if (window->isActive()) std::printf("(the window is still active on this platform)\n");
  measure(window, "typing screen, window inactive", seconds);
  return 0;
}
