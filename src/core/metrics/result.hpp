// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record of one finished test and the per-key learning data.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/ordered_map.hpp"

namespace quillow {

struct CharCounts {
  int correct = 0, incorrect = 0, extra = 0, missed = 0;
  bool operator==(const CharCounts&) const = default;
};

struct TimelineSample {
  int second = 0;  // from 1
  int raw = 0;     // wpm typed within this second
  int wpm = 0;     // net wpm from the start to the end of this second
  int errors = 0;  // wrong keystrokes within this second
  bool operator==(const TimelineSample&) const = default;
};

// Wrong keystrokes per expected character; the blank is named "space".
using ErrorsByChar = OrderedMap<std::string, int>;

// What the metrics make of a finished session.
struct Metrics {
  int wpm = 0;
  int rawWpm = 0;
  int accuracy = 0;
  int consistency = 0;
  CharCounts chars;
  std::vector<TimelineSample> timeline;
  ErrorsByChar errorsByChar;
  double durationMs = 0;
  bool operator==(const Metrics&) const = default;
};

// A finished test: its metrics, and when, in which mode and over what text it was typed.
struct TestResult : Metrics {
  std::optional<std::int64_t> id;  // assigned by the results database
  std::int64_t timestamp = 0;      // wall-clock ms since 1970 at the end of the test
  std::string mode;                // the mode's stored id (modeId)
  std::string modeLabel;
  std::string language;
  bool invalid = false;
  bool repeated = false;

  bool operator==(const TestResult&) const = default;
};

struct KeyStats {
  char32_t ch = 0;  // the lower-cased character
  int hits = 0;
  int misses = 0;
  double totalTimeMs = 0;
  int samples = 0;

  // Wide: each count may be near the top of an int.
  std::int64_t presses() const { return std::int64_t{hits} + misses; }
  double accuracy() const { return presses() == 0 ? 1.0 : static_cast<double>(hits) / static_cast<double>(presses()); }
  double latencyMs() const { return samples == 0 ? 0.0 : totalTimeMs / samples; }
  bool operator==(const KeyStats&) const = default;
};

using KeyStatsMap = OrderedMap<char32_t, KeyStats>;

}  // namespace quillow
