// Quillow started as its own main() starts it, reporting the first frame that shows the text and
// the resident memory at that moment, then quitting: what the start-up benchmark runs.
#include <QGuiApplication>

#include "core_services.hpp"
#include "first_frame_report.hpp"
#include "quillow_app.hpp"

int main(int argc, char* argv[]) {
  quillow::QuillowApp::prepareProcess();
  QGuiApplication app(argc, argv);
  quillow::QuillowApp::setIdentity();
  quillow::QuillowApp quillow;
  if (quillow.start() != quillow::QuillowApp::Start::Running) return 1;
  quillow::bench::reportFirstFrame(quillow.window(), [&quillow] { return quillow.core().state().hydrated; });
  return app.exec();
}
