// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Quick window, measured the same way as Quillow: first frame and memory. With
// EMPTY_WINDOW_PREPARED_HEAP set it first sets its heap up as Quillow does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdlib>

#include "first_frame_report.hpp"
#include "heap_setup.hpp"

int main(int argc, char* argv[]) {
  if (std::getenv("EMPTY_WINDOW_PREPARED_HEAP")) quillow::prepareHeap();
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 1180; height: 760; visible: true; color: \"#14182b\" }");
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) return 1;
  quillow::bench::reportFirstFrame(window);
  return app.exec();
}
