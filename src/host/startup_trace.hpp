// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wall-clock marks of the start-up, kept only when QUILLOW_STARTUP_TRACE is set: what the start-up
// benchmark's --trace prints. Times are steady-clock milliseconds, comparable across processes.
#include <chrono>
#include <string>

namespace quillow::startup_trace {

// Whether marks are kept (read once).
bool enabled();
// Records that `what` has just happened (or, with `tookMs`, took that long ending now).
void mark(std::string what, double tookMs = -1);
// Writes every mark to standard output, one "trace-mark <ms> <took> <what>" line each.
void print();

inline double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace quillow::startup_trace
