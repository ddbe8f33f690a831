// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/calendar.hpp"

#include <array>
#include <cstdio>
#include <ctime>

namespace quillow {

using namespace std::chrono;

// The conversion goes from milliseconds to whole seconds to the C library's local calendar fields,
// and from those to a date.
LocalDay localDayOf(std::int64_t timestampMs) {
  // Rounding down and not toward zero keeps moments before 1970 in their own second: -1 ms becomes
  // second -1, not 0.
  const auto seconds = floor<std::chrono::seconds>(milliseconds{timestampMs});
  const std::time_t t = std::time_t(seconds.count());
  std::tm local{};
  // The C library applies the zone's rules for that moment, daylight saving included.
  if (!localtime_r(&t, &local)) return LocalDay{floor<days>(seconds)};
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 stand for March 2025.
  return LocalDay{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / day{unsigned(local.tm_mday)}};
}

std::string dayKey(LocalDay d) {
  const year_month_day date{d};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()), unsigned(date.day()));
  return text;
}

int weekdayIndex(LocalDay d) { return int(weekday{d}.c_encoding()); }

std::string_view monthAbbreviation(month m) {
  static constexpr std::array<std::string_view, 12> kNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return m.ok() ? kNames[unsigned(m) - 1] : std::string_view();
}

int YearGrid::cellOf(LocalDay d) const {
  const auto cell = (d - first).count();
  // Cells run from 0 to kCells - 1, so a day before the first Sunday and one past the last column
  // both give -1.
  return cell >= 0 && cell < kCells ? int(cell) : -1;
}

YearGrid yearGrid(LocalDay today) {
  YearGrid g;
  g.today = today;
  // Goes back 52 weeks plus the days since Sunday. For a Wednesday that is 364 + 3 = 367 days, so
  // today becomes cell 367: column 52, row 3.
  g.first = today - days{(YearGrid::kColumns - 1) * 7 + weekdayIndex(today)};
  // Column 0 counts as already shown, so the month the grid opens in gets no label.
  month shown = year_month_day{g.first}.month();
  int lastLabelled = 0;
  for (int column = 1; column < YearGrid::kColumns; ++column) {
    const month m = year_month_day{g.dayAt(column * 7)}.month();
    if (m == shown) continue;
    // Updated before the spacing test, so a month whose first column is too close to the last
    // label is dropped and not moved to a later column.
    shown = m;
    if (column < lastLabelled + 2) continue;  // too close to the previous label
    g.labels.push_back({column, monthAbbreviation(m)});
    lastLabelled = column;
  }
  return g;
}

LocalDay MonthCalendar::dayAt(int dayNumber) const { return LocalDay{month / day{unsigned(dayNumber)}}; }

MonthCalendar monthCalendar(year_month m) {
  MonthCalendar c;
  c.month = m;
  // For March 2025, whose 1st is a Saturday, this gives 6 blanks.
  c.blanks = weekdayIndex(LocalDay{m / 1});
  c.days = int(unsigned((m / last).day()));
  c.title = std::string(monthAbbreviation(m.month())) + ' ' + std::to_string(int(m.year()));
  return c;
}

year_month monthOf(LocalDay d) {
  const year_month_day date{d};
  return date.year() / date.month();
}

}  // namespace quillow
