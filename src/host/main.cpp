// Quillow: one process, one window.
#include <QGuiApplication>
#include <cstdio>

#include "quillow_app.hpp"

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
  return app.exec();
}
