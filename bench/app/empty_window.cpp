// The smallest Qt Quick window, measured the same way as Quillow: first frame and memory. With
// EMPTY_WINDOW_PREPARED_HEAP set it first sets its heap up as Quillow does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "heap_setup.hpp"

static long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

int main(int argc, char* argv[]) {
  if (std::getenv("EMPTY_WINDOW_PREPARED_HEAP")) quillow::prepareHeap();
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { width: 1180; height: 760; visible: true; color: \"#14182b\" }");
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) return 1;
  QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-text-frame-ms %.3f rss-kb %ld\n", std::chrono::duration<double, std::milli>(now).count(),
                residentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return app.exec();
}
