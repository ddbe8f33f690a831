// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_trace.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace quillow::startup_trace {

namespace {

// Collects timed start-up marks in one process-wide list, guarded by a mutex, and prints them in
// the order they were added. Marks are dropped unless the environment variable was present when
// enabled() was first called.
struct Mark {
  double atMs;
  double tookMs;
  std::string what;
};

std::mutex marksMutex;
std::vector<Mark>& marks() {
  static std::vector<Mark> all;
  return all;
}

}  // namespace

bool enabled() {
  static const bool on = std::getenv("QUILLOW_STARTUP_TRACE") != nullptr;
  return on;
}

void mark(std::string what, double tookMs) {
  if (!enabled()) return;
  // Read before taking the lock, so waiting for another thread does not shift the recorded time.
  const double at = nowMs();
  std::lock_guard lock(marksMutex);
  marks().push_back({at, tookMs, std::move(what)});
}

void print() {
  std::lock_guard lock(marksMutex);
  for (const Mark& m : marks()) std::printf("trace-mark %.3f %.3f %s\n", m.atMs, m.tookMs, m.what.c_str());
  std::fflush(stdout);
}

}  // namespace quillow::startup_trace
