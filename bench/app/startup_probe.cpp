// SPDX-License-Identifier: GPL-3.0-or-later
// Quillow started as its own main() starts it, reporting the first frame that shows the text and
// the resident memory at that moment, then quitting: what the start-up benchmark runs. Traced
// (QUILLOW_STARTUP_TRACE), it also prints the start-up's marks and, after that frame, how long
// each part of the first window takes to create on its own.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>

#include "core_services.hpp"
#include "first_frame_report.hpp"
#include "quillow_app.hpp"
#include "startup_trace.hpp"

namespace {

// Creates each part of the first window again under the window's content (median of five), so
// the trace can say what each costs of the window's creation.
void timeFirstWindowParts(QQuickWindow* window) {
  QQmlEngine* engine = qmlEngine(window);
  if (!engine) return;
  for (const char* type : {"Header", "TopBar", "TypingScreen", "Footer", "ScreenArea", "AppFrame"}) {
    QQmlComponent component(engine);
    component.setData(QByteArray("import QtQuick\nimport Quillow\n") + type + " {}\n", QUrl("qrc:/trace/" + QString(type)));
    double took[5];
    for (double& ms : took) {
      const double start = quillow::startup_trace::nowMs();
      QObject* made = component.createWithInitialProperties({{"parent", QVariant::fromValue(window->contentItem())}});
      ms = quillow::startup_trace::nowMs() - start;
      delete made;
    }
    std::sort(std::begin(took), std::end(took));
    std::printf("trace-part %.3f %s\n", took[2], type);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  return quillow::QuillowApp::run(argc, argv, [](quillow::QuillowApp& quillow) {
    QQuickWindow* window = quillow.window();
    quillow::bench::reportFirstFrame(
        window, [&quillow] { return quillow.core().state().hydrated; },
        [window] {
          if (!quillow::startup_trace::enabled()) return;
          quillow::startup_trace::print();
          timeFirstWindowParts(window);
        });
  });
}
