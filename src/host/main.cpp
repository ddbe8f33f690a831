// Quillow: one process, one window.
#include "quillow_app.hpp"

int main(int argc, char* argv[]) { return quillow::QuillowApp::run(argc, argv); }
