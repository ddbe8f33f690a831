// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a finished test was typed against and every key that was typed, kept for its replay.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "metrics/keystroke.hpp"
#include "metrics/result.hpp"

namespace quillow {

// A deletion while typing: when (active time in ms, as a keystroke's) and how many typed
// characters it took back.
struct Correction {
  double t = 0;
  std::uint32_t removed = 1;
  bool operator==(const Correction&) const = default;
};

struct TestRecording {
  std::u32string text;
  std::vector<Keystroke> keystrokes;
  // Every deletion, in order; none when the recording is older than their keeping.
  std::optional<std::vector<Correction>> corrections{};
  bool operator==(const TestRecording&) const = default;
};

// A stored test with what it was typed with, when that was kept.
struct StoredTest {
  TestResult result;
  std::optional<TestRecording> recording;
  bool operator==(const StoredTest&) const = default;
};

}  // namespace quillow
