// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speeds, accuracy, consistency, timeline and error counts of a finished session.
#include <cmath>
#include <string_view>
#include <vector>

#include "metrics/result.hpp"
#include "metrics/keystroke.hpp"

namespace quillow {

// Nearest whole number, halves upward. x − floor(x) is exact, so no sum can carry x across a half.
inline int roundHalfUp(double x) {
  const double whole = std::floor(x);
  return static_cast<int>(whole) + (x - whole >= 0.5 ? 1 : 0);
}

CharCounts compareChars(std::u32string_view target, std::u32string_view typed);
std::vector<TimelineSample> buildTimeline(const std::vector<Keystroke>& keystrokes, double durationMs);
int consistencyOf(const std::vector<TimelineSample>& timeline);

Metrics computeMetrics(std::u32string_view target, std::u32string_view typed,
                       const std::vector<Keystroke>& keystrokes, double durationMs);

// Too short or empty to count.
bool isInvalidResult(double durationMs, std::size_t keystrokeCount, int wpm);

}  // namespace quillow
