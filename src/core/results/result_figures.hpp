// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures of the results screen derived from a finished test.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "metrics/result.hpp"

namespace quillow {

// Time lost to mistakes: the share of key presses that did not end up as correct characters.
struct LostTime {
  int presses = 0;      // keystrokes + backspaces
  double waste = 0;     // 0 … 1
  double lostMs = 0;
  int cleanWpm = 0;     // the speed had no press been wasted
  bool shown = false;   // a valid result with more than 0.5 % waste
  bool known = true;    // false when the test's deletions were not kept: no figure can be given
};
// `backspaces` none: the deletions of the test are not known (a test recorded before they were kept).
LostTime lostTimeOf(const TestResult& result, std::size_t keystrokes, std::optional<int> backspaces);

// The lost-time figure ("≈2.5s", "0s", or "–" when not known) and its unit text ("lost · ≈61
// clean", "lost · clean", or "lost · not kept for this test").
std::string lostTimeValueText(const LostTime& lost);
std::string lostTimeUnitText(const LostTime& lost);

// "time 30 · english · valid", with " · repeated" for a repeated text.
std::string resultTagLine(const TestResult& result);

// One row of the attempts table; rows come newest first.
struct AttemptRow {
  std::string label;  // "#2 · latest"
  int wpm = 0;
  int accuracy = 0;
  int consistency = 0;
  int rawWpm = 0;
  int seconds = 0;
  bool latest = false;
  bool invalid = false;
};
// `results` oldest first, as the session keeps them; empty for fewer than two.
std::vector<AttemptRow> attemptRows(const std::vector<TestResult>& results);

}  // namespace quillow
