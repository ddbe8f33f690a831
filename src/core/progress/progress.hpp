// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the progress screen derives from stored results: one record per local calendar day, the
// summary with its streaks, the most-typed source and the busiest day, and the activity levels.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "metrics/result.hpp"
#include "progress/calendar.hpp"

namespace quillow {

struct SourceCount {
  std::string label;
  int count = 0;
  bool operator==(const SourceCount&) const = default;
};

struct DayStats {
  LocalDay day;
  std::string key;  // "YYYY-MM-DD"
  int count = 0;    // every row, valid or not
  int valid = 0;
  double totalMs = 0;  // over every row
  // Over the valid rows; 0 when there is none. Averages are rounded, halves upward.
  int bestWpm = 0, bestAcc = 0;
  int avgWpm = 0, avgAcc = 0, avgConsistency = 0;
  // Rows per source label, most first; equal counts in the order the labels first occur.
  std::vector<SourceCount> sources;
  std::vector<std::size_t> results;  // positions in the rows given, newest first
};

struct BusiestDay {
  LocalDay day;
  std::string key;
  int count = 0;
  bool operator==(const BusiestDay&) const = default;
};

struct ProgressSummary {
  int activeDays = 0;
  int currentStreak = 0;  // days up to today (or up to yesterday while today has none yet)
  int longestStreak = 0;
  int totalTests = 0;
  int totalValid = 0;
  double totalMs = 0;
  int bestWpm = 0, avgWpm = 0, avgAcc = 0;  // over the valid rows
  std::optional<std::string> topSource;      // ties: the first met from the most recent day
  std::optional<BusiestDay> busiestDay;      // ties: the most recent day
  bool operator==(const ProgressSummary&) const = default;
};

struct Progress {
  std::vector<DayStats> days;  // in the order the rows first reach them: the most recent first
  ProgressSummary summary;
  // The day's record, or nullptr for a day without rows.
  const DayStats* find(LocalDay day) const;

  std::unordered_map<int, std::size_t> byDay;  // days since 1970 → position in `days`
};

// `rows` newest first (as stored results are read); `today` is the local date now.
Progress progressOf(const std::vector<TestResult>& rows, LocalDay today);

// The label a row is counted under: "bible", "code lab" for a code-lab file, otherwise the mode
// label (the mode without one) with " · " and the language unless it is absent or English.
std::string sourceLabel(const TestResult& result);

// 0 for no rows; 1 for 1–2; 2 for 3–5; 3 for 6–9; 4 for 10 or more.
int activityLevel(int count);
// The activity level of every cell of `grid`; -1 for the cells after today.
std::vector<int> gridLevels(const Progress& progress, const YearGrid& grid);

// "1h 5m", "4m 10s", "42s" for a duration in ms (rounded to whole seconds, halves upward).
std::string durationText(double ms);

}  // namespace quillow
