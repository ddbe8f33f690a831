// Quillow started as its own main() starts it, reporting the first frame that shows the text and
// the resident memory at that moment, then quitting: what the start-up benchmark runs.
#include <QGuiApplication>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "core_services.hpp"
#include "quillow_app.hpp"

namespace {

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  quillow::QuillowApp::prepareProcess();
  QGuiApplication app(argc, argv);
  quillow::QuillowApp::setIdentity();
  quillow::QuillowApp quillow;
  if (quillow.start() != quillow::QuillowApp::Start::Running) return 1;
  QObject::connect(quillow.window(), &QQuickWindow::frameSwapped, quillow.window(), [&quillow] {
    if (!quillow.core().state().hydrated) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-text-frame-ms %.3f rss-kb %ld\n", std::chrono::duration<double, std::milli>(now).count(),
                residentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return app.exec();
}
