// SPDX-License-Identifier: GPL-3.0-or-later
// Quillow: one process, one window.
#include "quillow_app.hpp"

int main(int argc, char* argv[]) { return quillow::QuillowApp::run(argc, argv); }
