// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history derives from stored results: the summary over the valid ones, the age of a
// row, its source text, and the speed chart's geometry.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "metrics/result.hpp"
#include "results/chart_geometry.hpp"

namespace quillow {

struct HistorySummary {
  int tests = 0;          // every row, valid or not
  int avgWpm = 0;         // over the valid rows, rounded
  int bestWpm = 0;
  int avgAccuracy = 0;
  int minutesTyping = 0;  // the valid rows' durations, rounded to whole minutes
  bool operator==(const HistorySummary&) const = default;
};
// Absent when no row is valid.
std::optional<HistorySummary> historySummary(const std::vector<TestResult>& rows);

// How long ago a timestamp was: "just now" under a minute (and for a time in the future), "5m ago"
// under an hour, "3h ago" under a day; absent from a day on, where the date and time are shown.
std::optional<std::string> recentAgeText(std::int64_t nowMs, std::int64_t timestampMs);

// "time 30 · english": the mode label and the language, or the label alone without a language.
std::string sourceText(const TestResult& result);
// The duration in whole seconds, halves upward.
int wholeSeconds(const TestResult& result);

// The speed-over-tests chart: one point per result, oldest on the left.
struct SpeedChart {
  static constexpr double kLeft = 40, kRight = 16, kTop = 18, kBottom = 22;
  double left = kLeft, top = kTop, right = 0, bottom = 0;  // the plot area
  ValueAxis axis;
  std::vector<ChartPoint> points;
  std::vector<CubicSegment> curve;  // through the points, never overshooting
  struct GridLine {
    double y = 0;
    int value = 0;
  };
  std::vector<GridLine> grid;  // from 0 up to the axis' top
};
// `wpmOldestFirst` laid out in a box of `width` × `height`.
SpeedChart layoutSpeedChart(const std::vector<int>& wpmOldestFirst, double width, double height);

}  // namespace quillow
