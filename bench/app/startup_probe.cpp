// SPDX-License-Identifier: GPL-3.0-or-later
// Quillow started as its own main() starts it, reporting the first frame that shows the text and
// the resident memory at that moment, then quitting: what the start-up benchmark runs.
#include "core_services.hpp"
#include "first_frame_report.hpp"
#include "quillow_app.hpp"

int main(int argc, char* argv[]) {
  return quillow::QuillowApp::run(argc, argv, [](quillow::QuillowApp& quillow) {
    quillow::bench::reportFirstFrame(quillow.window(), [&quillow] { return quillow.core().state().hydrated; });
  });
}
