// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six figure cards of a lab (code lab, Bible): live ones while a text is being typed, the
// result's once it is finished.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/keystroke.hpp"
#include "metrics/result.hpp"

namespace quillow {

struct LabFigure {
  std::string value;
  std::string label;
  bool operator==(const LabFigure&) const = default;
};

struct LabSession {
  std::u32string_view target;
  std::u32string_view typed;
  const std::vector<Keystroke>* keystrokes = nullptr;
  double elapsedMs = 0;
  double pausedMs = 0;
  const TestResult* result = nullptr;  // set once the session is finished
};

// Seconds with one decimal: 12345 ms -> "12.3s".
std::string labSeconds(double ms);
std::vector<LabFigure> labFigures(const LabSession& session);
// Typed length against the target, as a whole percentage (0 for an empty target).
int labProgress(std::size_t typed, std::size_t target);

}  // namespace quillow
