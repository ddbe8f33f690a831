// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the start-up benchmark reads from each program it starts: the clock reading of the first
// frame that counts and the resident memory at that moment, on one line; then the program quits.
#include <QCoreApplication>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace quillow::bench {

inline long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Reports the first frame of `window` for which `counts` holds, then quits.
inline void reportFirstFrame(QQuickWindow* window, std::function<bool()> counts = [] { return true; }) {
  QObject::connect(window, &QQuickWindow::frameSwapped, window, [counts = std::move(counts)] {
    if (!counts()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("first-text-frame-ms %.3f rss-kb %ld\n", std::chrono::duration<double, std::milli>(now).count(),
                residentKilobytes());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
}

}  // namespace quillow::bench
