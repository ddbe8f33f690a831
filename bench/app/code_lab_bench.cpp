// The code lab on real folders: opening and cleaning a file of the 2,000,000-byte limit up to the
// first frame that shows it, and keystroke-to-frame times while a 25,000-file folder is listed
// (the walk runs off the window's thread). Software rendering, one window thread.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <cstdio>
#include <vector>

#include "bench_window.hpp"
#include "screen_bench.hpp"
#include "models/project_tree_model.hpp"

using namespace quillow;
using quillow::bench::percentile;
using quillow::bench::waitForFrame;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

// Runs the window's events until `done` holds.
template <typename Done>
void waitUntil(Done done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  QTemporaryDir projects;
  const auto quillow = bench::startApp(data, "quillow-code-lab-bench");
  if (!quillow) return 1;
  AppStore& store = quillow->core().store();
  QQuickWindow* window = quillow->window();
  const auto& s = store.state();

  // A C++ file of exactly 2,000,000 bytes, and a folder of 25,000 small files.
  QByteArray big = "/*\n * Copyright notice that cleaning removes.\n */\n";
  for (int i = 0; big.size() < 2'000'000; ++i)
    big += "static int value" + QByteArray::number(i) + "(int x) {\n\treturn x * " + QByteArray::number(i % 97) +
           " + 1;  // step\n}\n\n";
  big.truncate(2'000'000);
  writeFile(projects.filePath("small/big.cpp"), big);
  for (int d = 0; d < 25; ++d)
    for (int f = 0; f < 1000; ++f)
      writeFile(projects.filePath(QString("many/d%1/f%2.txt").arg(d).arg(f)), "some words here\n");

  // The screen itself, from the typing screen, before any project exists.
  if (!bench::openTwice(*quillow, ScreenId::Source, "codeLabView", "the type tab", 50,
                        [](QQuickItem* root) { return bench::findItem(root, "codeNoFile"); }))
    return 1;

  store.enterCodeLab();
  store.addProject(projects.filePath("small").toStdString());
  waitUntil([&] { return s.projects.size() == 1; });
  waitForFrame(window);

  // Opening the large file: read, decoded and cleaned off the window's thread's way, installed,
  // laid out and drawn.
  std::vector<double> opens, installed;
  for (int round = 0; round < 5; ++round) {
    store.exitToTyping();
    store.enterCodeLab();
    waitForFrame(window);
    QElapsedTimer timer;
    timer.start();
    store.openSourceFile(projects.filePath("small").toStdString(), "big.cpp");
    waitUntil([&] { return s.filePath == "big.cpp"; });
    installed.push_back(timer.nsecsElapsed() / 1e6);
    waitForFrame(window);
    opens.push_back(timer.nsecsElapsed() / 1e6);
    store.openSourceFile(projects.filePath("small").toStdString(), "missing.cpp");
    waitUntil([&] { return s.filePath == "missing.cpp"; });
  }
  std::printf("each open: text installed after / first frame after (ms):");
  for (std::size_t i = 0; i < opens.size(); ++i) std::printf(" %.0f/%.0f", installed[i], opens[i]);
  std::printf("\n");
  std::printf("open and clean a 2,000,000-byte file -> first frame: median %.1f ms, max %.1f ms over %zu "
              "(target <= 150 ms); %zu characters to type\n",
              percentile(opens, 0.5), percentile(opens, 1.0), opens.size(), s.target.size());

  // Typing while the 25,000-file folder is listed.
  store.openSourceFile(projects.filePath("small").toStdString(), "big.cpp");
  waitUntil([&] { return s.filePath == "big.cpp"; });
  waitForFrame(window);
  QElapsedTimer walk;
  walk.start();
  store.addProject(projects.filePath("many").toStdString());
  std::vector<double> keys;
  QElapsedTimer after;  // typing goes on a while after the list arrived
  while (s.projects.size() < 2 || !after.isValid() || after.elapsed() < 400) {
    if (s.projects.size() == 2 && !after.isValid()) after.start();
    const char32_t next = s.target[s.typedLength];
    QKeyEvent press(QEvent::KeyPress, next == U'\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                    next == U'\n' ? QString("\r") : QString::fromUcs4(&next, 1));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(window, &press);
    waitForFrame(window);
    keys.push_back(timer.nsecsElapsed() / 1e6);
    if (keys.back() > 16) std::printf("slow key %zu: %.1f ms, projects %zu\n", keys.size(), keys.back(), s.projects.size());
  }
  std::printf("listing 25,000 files (with typing until 400 ms after) took %.0f ms (%zu listed); keystroke -> frame meanwhile: %zu keys, p50 %.1f ms, "
              "p99 %.1f ms, max %.1f ms (target: frames <= 16 ms)\n",
              double(walk.elapsed()), s.projects[1].files.size(), keys.size(), percentile(keys, 0.5),
              percentile(keys, 0.99), percentile(keys, 1.0));
  {
    ProjectTreeModel tree;
    QElapsedTimer t;
    t.start();
    tree.update(s);
    std::printf("project tree of %zu files built in %.1f ms\n", s.projects[1].files.size(), t.nsecsElapsed() / 1e6);
  }
  return 0;
}
