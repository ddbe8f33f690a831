#pragma once
// What a finished test was typed against and every key that was typed, kept for its replay.
#include <string>
#include <vector>

#include "metrics/keystroke.hpp"

namespace quillow {

struct TestRecording {
  std::u32string text;
  std::vector<Keystroke> keystrokes;
  bool operator==(const TestRecording&) const = default;
};

}  // namespace quillow
