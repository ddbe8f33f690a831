// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.hpp"

#include <algorithm>

#include "metrics/metrics.hpp"
#include "settings/languages.hpp"

namespace quillow {

// Turns stored results into what a history view shows: a summary, short texts for a row, and chart
// geometry. The functions share no state and can be called in any order. The summary takes one
// pass, counting all rows but adding up only the valid ones. The chart fixes its plot area and
// axis first, because the grid, the points and then the curve are computed from them.
std::optional<HistorySummary> historySummary(const std::vector<TestResult>& rows) {
  std::int64_t valid = 0, wpmSum = 0, accuracySum = 0;
  double msSum = 0;
  HistorySummary s;
  s.tests = int(rows.size());
  for (const TestResult& r : rows) {
    if (r.invalid) continue;
    ++valid;
    wpmSum += r.wpm;
    accuracySum += r.accuracy;
    msSum += r.durationMs;
    // The first valid row sets the best outright; later ones compete with it.
    s.bestWpm = valid == 1 ? r.wpm : std::max(s.bestWpm, r.wpm);
  }
  // Must come before the means, which divide by the valid count.
  if (valid == 0) return std::nullopt;
  // Means of whole numbers (none negative), rounded half up in integers.
  auto roundedMean = [valid](std::int64_t sum) { return int((2 * sum + valid) / (2 * valid)); };
  s.avgWpm = roundedMean(wpmSum);
  s.avgAccuracy = roundedMean(accuracySum);
  s.minutesTyping = roundHalfUp(msSum / 60000.0);
  return s;
}

std::optional<std::string> recentAgeText(std::int64_t nowMs, std::int64_t timestampMs) {
  // A future timestamp makes the age negative, which lands in the first case.
  const std::int64_t age = (nowMs - timestampMs) / 1000;  // whole seconds, toward zero
  if (age < 60) return "just now";
  if (age < 3600) return std::to_string(age / 60) + "m ago";
  if (age < 86400) return std::to_string(age / 3600) + "h ago";
  return std::nullopt;
}

std::string sourceText(const TestResult& result) {
  return result.language.empty() ? result.modeLabel : labelWithLanguage(result.modeLabel, result.language);
}

int wholeSeconds(const TestResult& result) { return roundHalfUp(result.durationMs / 1000.0); }

SpeedChart layoutSpeedChart(const std::vector<int>& wpmOldestFirst, double width, double height) {
  SpeedChart c;
  // In a box smaller than its margins the plot shrinks to zero size instead of turning inside out.
  c.right = std::max(c.left, width - SpeedChart::kRight);
  c.bottom = std::max(c.top, height - SpeedChart::kBottom);
  int largest = 0;
  for (int v : wpmOldestFirst) largest = std::max(largest, v);
  c.axis = niceValueAxis(largest);
  const double plotHeight = c.bottom - c.top;
  // y grows downward: with the bottom at 118, a height of 100 and an axis to 80, the value 40 sits
  // at 68.
  auto yOf = [&](double v) { return c.bottom - plotHeight * v / c.axis.max; };
  // The small margin keeps the top line when repeated addition drifts just above the maximum.
  for (double v = 0; v <= c.axis.max + 1e-9; v += c.axis.interval) c.grid.push_back({yOf(v), int(v)});
  const std::size_t n = wpmOldestFirst.size();
  c.points.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    c.points.push_back({categoryX(double(i), n, c.left, c.right - c.left), yOf(wpmOldestFirst[i])});
  c.curve = smoothCurve(c.points);
  return c;
}

}  // namespace quillow
