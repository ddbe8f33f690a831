// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Local calendar days: the day of a moment in the process's time zone, day keys, the year grid of
// 53 week columns and the calendar of one month. Weeks start on Sunday.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

using LocalDay = std::chrono::local_days;

// The local calendar date of a wall-clock moment (ms since 1970 UTC) in the process's time zone
// (TZ as last read by tzset). A day of 23 or 25 hours is one day like any other.
LocalDay localDayOf(std::int64_t timestampMs);
// "2025-03-09": four-digit year, two-digit month and day. Keys sort as the days do.
std::string dayKey(LocalDay day);
// 0 for Sunday to 6 for Saturday.
int weekdayIndex(LocalDay day);
// "Jan" to "Dec".
std::string_view monthAbbreviation(std::chrono::month month);

// The activity grid of the last year: 53 week columns of 7 days, Sunday at the top; the last
// column holds the current week, whose days after today are future cells. A cell is numbered
// column × 7 + row.
struct YearGrid {
  static constexpr int kColumns = 53, kRows = 7, kCells = kColumns * kRows;
  struct MonthLabel {
    int column = 0;
    std::string_view text;
    bool operator==(const MonthLabel&) const = default;
  };

  LocalDay first;  // the Sunday of column 0
  LocalDay today;
  std::vector<MonthLabel> labels;  // over the first column whose Sunday lies in a new month

  LocalDay dayAt(int cell) const { return first + std::chrono::days{cell}; }
  bool isFuture(int cell) const { return dayAt(cell) > today; }
  // The cell of `day`, or -1 outside the grid.
  int cellOf(LocalDay day) const;
};
YearGrid yearGrid(LocalDay today);

// One month of the calendar: a blank cell for each weekday before the 1st, then one per day.
struct MonthCalendar {
  std::chrono::year_month month;
  int blanks = 0;
  int days = 0;
  std::string title;  // "Mar 2025"

  LocalDay dayAt(int dayNumber) const;  // 1 to `days`
};
MonthCalendar monthCalendar(std::chrono::year_month month);
std::chrono::year_month monthOf(LocalDay day);

}  // namespace quillow
