// Quillow: one process, one window.
#include <QGuiApplication>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "quillow_app.hpp"
#include "store_adapter.hpp"

Q_IMPORT_QML_PLUGIN(QuillowPlugin)

namespace {

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// For the start-up benchmark: report the first frame that shows the text, then quit.
void reportFirstTextFrame(quillow::QuillowApp& app) {
  QObject::connect(app.window(), &QQuickWindow::frameSwapped, app.window(), [&app] {
    if (!app.store()->hydrated()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-text-frame-ms %.3f rss-kb %ld\n",
                std::chrono::duration<double, std::milli>(now).count(), residentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  quillow::QuillowApp::prepareProcess();
  QGuiApplication app(argc, argv);
  quillow::QuillowApp::setIdentity();
  quillow::QuillowApp quillow;
  switch (quillow.start()) {
    case quillow::QuillowApp::Start::HandedOver:
      return 0;
    case quillow::QuillowApp::Start::Failed:
      std::fprintf(stderr, "quillow: running the application failed: %s\n", qPrintable(quillow.failure()));
      return 1;
    case quillow::QuillowApp::Start::Running:
      break;
  }
  if (qEnvironmentVariableIsSet("QUILLOW_MEASURE_STARTUP")) reportFirstTextFrame(quillow);
  return app.exec();
}
