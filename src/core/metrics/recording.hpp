// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a finished test was typed against and every key that was typed, kept for its replay.
#include <optional>
#include <string>
#include <vector>

#include "metrics/keystroke.hpp"
#include "metrics/result.hpp"

namespace quillow {

struct TestRecording {
  std::u32string text;
  std::vector<Keystroke> keystrokes;
  bool operator==(const TestRecording&) const = default;
};

// A stored test with what it was typed with, when that was kept.
struct StoredTest {
  TestResult result;
  std::optional<TestRecording> recording;
  bool operator==(const StoredTest&) const = default;
};

}  // namespace quillow
