// SPDX-License-Identifier: GPL-3.0-or-later
#include "labs/lab_figures.hpp"

#include <cmath>
#include <cstdio>

#include "metrics/metrics.hpp"
#include "practice/practice_stats.hpp"

namespace quillow {

// Formats a lab session as six label and value cards. labFigures takes the values from the stored
// result when there is one, and otherwise computes them from the text and keystrokes so far.
std::string labSeconds(double ms) {
  char buf[32];
  // Tenths rounded half up, as every figure is.
  const long long tenths = std::llround(std::floor(std::max(0.0, ms) / 100.0 + 0.5));
  std::snprintf(buf, sizeof buf, "%lld.%llds", tenths / 10, tenths % 10);
  return buf;
}

int labProgress(std::size_t typed, std::size_t target) {
  if (target == 0) return 0;
  // Not capped: 30 characters typed against 20 give 150.
  return roundHalfUp(static_cast<double>(typed) * 100.0 / static_cast<double>(target));
}

std::vector<LabFigure> labFigures(const LabSession& s) {
  if (s.result) {
    const TestResult& r = *s.result;
    // Extra characters are left out, so 47 correct, 3 incorrect and 2 extra show as "47/50".
    const int typed = r.chars.correct + r.chars.incorrect;
    return {{std::to_string(r.wpm), "wpm"},
            {std::to_string(r.accuracy) + "%", "accuracy"},
            {std::to_string(r.consistency) + "%", "consistency"},
            {std::to_string(r.rawWpm), "raw wpm"},
            {std::to_string(r.chars.correct) + "/" + std::to_string(typed), "characters"},
            {labSeconds(r.durationMs), "time"}};
  }
  // Lets a null keystrokes pointer be passed on as an empty list.
  static const std::vector<Keystroke> none;
  const LiveFigures live = liveFigures(s.target, s.typed, s.keystrokes ? *s.keystrokes : none, s.elapsedMs);
  return {{std::to_string(live.wpm), "wpm"},
          {std::to_string(live.accuracy) + "%", "accuracy"},
          {std::to_string(labProgress(s.typed.size(), s.target.size())) + "%", "progress"},
          {std::to_string(s.typed.size()) + "/" + std::to_string(s.target.size()), "characters"},
          {labSeconds(s.elapsedMs), "active time"},
          {labSeconds(s.pausedMs), "paused"}};
}

}  // namespace quillow
