// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress screen derives from stored results: local days (across daylight-saving
// changes), day figures, streaks, summary, the year grid and the month calendar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "progress/progress.hpp"

namespace quillow {
namespace {

using namespace std::chrono;

// Sets the process's time zone for the life of the scope.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ZoneScope() {
    if (old_) ::setenv("TZ", old_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The moment of a local wall time, given the zone's offset from UTC in force then (worked out by
// hand, so the day assignment is checked against the C library rather than with it).
std::int64_t at(year_month_day date, int hour, int minute, int utcOffsetHours) {
  const auto local = sys_days{date} + hours{hour} + minutes{minute} - hours{utcOffsetHours};
  return duration_cast<milliseconds>(local.time_since_epoch()).count();
}

LocalDay dayOf(year_month_day date) { return LocalDay{date}; }

TestResult row(std::int64_t timestamp, int wpm = 60, int accuracy = 95, bool invalid = false) {
  TestResult r;
  r.timestamp = timestamp;
  r.mode = "time";
  r.modeLabel = "time 30";
  r.language = "english";
  r.wpm = wpm;
  r.accuracy = accuracy;
  r.consistency = 80;
  r.durationMs = 30000;
  r.invalid = invalid;
  return r;
}

std::vector<std::string> keys(const Progress& p) {
  std::vector<std::string> out;
  for (const DayStats& d : p.days) out.push_back(d.key);
  return out;
}

TEST(LocalDay, IsTheCalendarDateInTheProcessZone) {
  struct Case {
    const char* zone;
    std::int64_t ms;
    const char* key;
  };
  const Case cases[] = {
      // New York: the 23-hour 9 March 2025 runs from 05:00 to 04:00 UTC, the 25-hour 2 November
      // from 04:00 to 05:00 UTC the next day.
      {"America/New_York", at(2025y / 3 / 9, 4, 59, 0), "2025-03-08"},
      {"America/New_York", at(2025y / 3 / 9, 5, 0, 0), "2025-03-09"},
      {"America/New_York", at(2025y / 3 / 10, 3, 59, 0), "2025-03-09"},
      {"America/New_York", at(2025y / 3 / 10, 4, 0, 0), "2025-03-10"},
      {"America/New_York", at(2025y / 11 / 2, 3, 59, 0), "2025-11-01"},
      {"America/New_York", at(2025y / 11 / 3, 4, 59, 0), "2025-11-02"},
      {"America/New_York", at(2025y / 11 / 3, 5, 0, 0), "2025-11-03"},
      // Berlin: 30 March 2025 has 23 hours, 26 October 25.
      {"Europe/Berlin", at(2025y / 3 / 29, 22, 59, 0), "2025-03-29"},
      {"Europe/Berlin", at(2025y / 3 / 29, 23, 0, 0), "2025-03-30"},
      {"Europe/Berlin", at(2025y / 3 / 30, 21, 59, 0), "2025-03-30"},
      {"Europe/Berlin", at(2025y / 3 / 30, 22, 0, 0), "2025-03-31"},
      {"Europe/Berlin", at(2025y / 10 / 25, 22, 0, 0), "2025-10-26"},
      {"Europe/Berlin", at(2025y / 10 / 26, 22, 59, 0), "2025-10-26"},
      {"Europe/Berlin", at(2025y / 10 / 26, 23, 0, 0), "2025-10-27"},
      // Fourteen and nine hours ahead of UTC.
      {"Pacific/Kiritimati", at(2025y / 6 / 30, 9, 59, 0), "2025-06-30"},
      {"Pacific/Kiritimati", at(2025y / 6 / 30, 10, 0, 0), "2025-07-01"},
      {"Asia/Tokyo", at(2024y / 12 / 31, 14, 59, 0), "2024-12-31"},
      {"Asia/Tokyo", at(2024y / 12 / 31, 15, 0, 0), "2025-01-01"},
      {"UTC", -1, "1969-12-31"},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    EXPECT_EQ(dayKey(localDayOf(c.ms)), c.key) << c.zone << " " << c.ms;
  }
}

// Tests just after midnight and just before the next one on the day before a clock change, the
// day of the change and the day after: three days, one streak, whichever way the clocks go.
TEST(Streaks, CountTheDaysOfAClockChangeAsConsecutive) {
  struct Case {
    const char* zone;
    year_month_day change;
    int before, after;  // the offsets from UTC before and after the change
  };
  const Case cases[] = {
      {"America/New_York", 2025y / 3 / 9, -5, -4},
      {"America/New_York", 2025y / 11 / 2, -4, -5},
      {"Europe/Berlin", 2025y / 3 / 30, 1, 2},
      {"Europe/Berlin", 2025y / 10 / 26, 2, 1},
      {"Pacific/Kiritimati", 2025y / 3 / 9, 14, 14},
  };
  for (const Case& c : cases) {
    ZoneScope zone(c.zone);
    const LocalDay change = dayOf(c.change);
    const year_month_day previous{sys_days{c.change} - days{1}}, next{sys_days{c.change} + days{1}};
    const std::vector<TestResult> rows{
        row(at(next, 23, 30, c.after)),     row(at(next, 0, 30, c.after)),
        row(at(c.change, 23, 30, c.after)), row(at(c.change, 0, 30, c.before)),
        row(at(previous, 23, 30, c.before)), row(at(previous, 0, 30, c.before)),
    };
    const Progress p = progressOf(rows, change + days{1});
    EXPECT_EQ(keys(p), (std::vector{dayKey(change + days{1}), dayKey(change), dayKey(change - days{1})})) << c.zone;
    for (const DayStats& d : p.days) EXPECT_EQ(d.count, 2) << c.zone << " " << d.key;
    EXPECT_EQ(p.summary.currentStreak, 3) << c.zone;
    EXPECT_EQ(p.summary.longestStreak, 3) << c.zone;
    // The morning after, before its first test, the streak still stands.
    EXPECT_EQ(progressOf(rows, change + days{2}).summary.currentStreak, 3) << c.zone;
  }
}

TEST(Streaks, CurrentCountsBackFromTodayOrYesterdayLongestIsTheLongestRun) {
  ZoneScope zone("UTC");
  const year_month_day today = 2025y / 6 / 10;
  struct Case {
    const char* name;
    std::vector<int> daysAgo;  // one row at noon on each
    int current, longest;
  };
  const Case cases[] = {
      {"the 1st, 2nd and 3rd, and today the 10th", {0, 7, 8, 9}, 1, 3},
      {"yesterday and the day before", {1, 2}, 2, 2},
      {"and then a test today", {0, 1, 2}, 3, 3},
      {"a gap yesterday ends the current streak", {2, 3}, 0, 2},
      {"today alone", {0}, 1, 1},
      {"several tests a day count once", {0, 0, 0, 1}, 2, 2},
      {"nothing", {}, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<TestResult> rows;
    for (int ago : c.daysAgo) rows.push_back(row(at(year_month_day{sys_days{today} - days{ago}}, 12, 0, 0)));
    const ProgressSummary s = progressOf(rows, dayOf(today)).summary;
    EXPECT_EQ(s.currentStreak, c.current) << c.name;
    EXPECT_EQ(s.longestStreak, c.longest) << c.name;
  }
}

TEST(DayStats, FiguresOverValidRowsCountsAndLevelsOverAll) {
  ZoneScope zone("UTC");
  const year_month_day date = 2025y / 5 / 20;
  std::vector<TestResult> rows{
      row(at(date, 18, 0, 0), 120, 100, true),  // invalid: counts, but not in any figure
      row(at(date, 17, 0, 0), 61, 96),
      row(at(date, 16, 0, 0), 70, 91),
      row(at(date, 15, 0, 0), 40, 99),
  };
  rows[1].consistency = 71;
  rows[2].consistency = 70;
  rows[2].durationMs = 61500;
  const Progress p = progressOf(rows, dayOf(date));
  ASSERT_EQ(p.days.size(), 1u);
  const DayStats& d = p.days[0];
  EXPECT_EQ(d.key, "2025-05-20");
  EXPECT_EQ(d.count, 4);
  EXPECT_EQ(d.valid, 3);
  EXPECT_DOUBLE_EQ(d.totalMs, 30000 * 3 + 61500);
  EXPECT_EQ(d.bestWpm, 70);
  EXPECT_EQ(d.bestAcc, 99);
  EXPECT_EQ(d.avgWpm, 57);          // 171 / 3
  EXPECT_EQ(d.avgAcc, 95);          // 286 / 3 = 95.33
  EXPECT_EQ(d.avgConsistency, 74);  // 221 / 3 = 73.67
  EXPECT_EQ(d.results, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(activityLevel(d.count), 2);

  // A day of invalid rows only: no figures, yet an active day with the level of its count.
  const Progress invalid = progressOf({row(at(date, 9, 0, 0), 90, 99, true), row(at(date, 8, 0, 0), 80, 98, true)},
                                      dayOf(date));
  const DayStats& i = invalid.days.at(0);
  EXPECT_EQ(std::tie(i.count, i.valid, i.bestWpm, i.avgWpm, i.bestAcc, i.avgAcc), std::make_tuple(2, 0, 0, 0, 0, 0));
  EXPECT_EQ(activityLevel(i.count), 1);
  EXPECT_EQ(invalid.summary.activeDays, 1);
  EXPECT_EQ(invalid.summary.currentStreak, 1);
  EXPECT_EQ(invalid.summary.longestStreak, 1);
  EXPECT_EQ(invalid.summary.bestWpm, 0);
  EXPECT_EQ(invalid.summary.avgWpm, 0);
}

TEST(DayStats, SourcesMostFirstTiesInTheOrderMetNewestFirst) {
  ZoneScope zone("UTC");
  const year_month_day date = 2025y / 5 / 20;
  auto from = [&](int hour, const char* mode, const char* label, const char* language) {
    TestResult r = row(at(date, hour, 0, 0));
    r.mode = mode;
    r.modeLabel = label;
    r.language = language;
    return r;
  };
  const std::vector<TestResult> rows{
      from(20, "words", "words 25", "english"), from(19, "source", "source main.rs", "rust"),
      from(18, "bible", "bible John 3", "bible"), from(17, "source", "source lib.rs", "rust"),
      from(16, "words", "words 25", "english"), from(15, "bible", "bible John 4", "bible"),
      from(14, "custom", "custom", "custom code"),
  };
  const Progress progress = progressOf(rows, dayOf(date));
  const DayStats& d = progress.days.at(0);
  EXPECT_EQ(d.sources, (std::vector<SourceCount>{
                           {"words 25", 2}, {"code lab", 2}, {"bible", 2}, {"custom \u00b7 custom code", 1}}));
}

TEST(SourceLabel, NamesTheSectionOrTheTestAndAnyLanguageButEnglish) {
  struct Case {
    const char* mode;
    const char* label;
    const char* language;
    const char* expected;
  };
  const Case cases[] = {
      {"bible", "bible Genesis 1", "bible", "bible"},
      {"source", "source main.cpp", "c++", "code lab"},
      {"words", "words 25", "english", "words 25"},
      {"words", "words 25 \u00b7 german", "german", "words 25 \u00b7 german"},
      {"custom", "custom", "custom code", "custom \u00b7 custom code"},
      {"code", "code rust", "rust", "code rust \u00b7 rust"},
      {"time", "", "english", "time"},
      {"quotes", "quote short", "", "quote short"},
  };
  for (const Case& c : cases) {
    TestResult r;
    r.mode = c.mode;
    r.modeLabel = c.label;
    r.language = c.language;
    EXPECT_EQ(sourceLabel(r), c.expected) << c.mode << " " << c.label;
  }
}

TEST(ProgressSummary, TotalsTopSourceAndBusiestDayWithTheirTies) {
  ZoneScope zone("UTC");
  const year_month_day today = 2025y / 8 / 15;
  auto on = [&](int daysAgo, const char* label, int wpm = 50, bool invalid = false) {
    TestResult r = row(at(year_month_day{sys_days{today} - days{daysAgo}}, 12, 0, 0), wpm, 90, invalid);
    r.modeLabel = label;
    return r;
  };
  // Newest first. "words 10" and "time 60" both total 3; "time 60" is met first from the most
  // recent day. Two days have 3 rows; the more recent is the busiest.
  const std::vector<TestResult> rows{
      on(1, "time 60"),      on(1, "words 10"), on(1, "time 60", 99, true),
      on(4, "words 10", 71), on(4, "time 60"),  on(4, "words 10"),
      on(6, "quote long"),
  };
  const ProgressSummary s = progressOf(rows, dayOf(today)).summary;
  ProgressSummary expected;
  expected.activeDays = 3;
  expected.currentStreak = 1;
  expected.longestStreak = 1;
  expected.totalTests = 7;
  expected.totalValid = 6;
  expected.totalMs = 7 * 30000;
  expected.bestWpm = 71;
  expected.avgWpm = 54;  // 321 / 6 = 53.5, half upward
  expected.avgAcc = 90;
  expected.topSource = "time 60";
  expected.busiestDay = BusiestDay{dayOf(year_month_day{sys_days{today} - days{1}}), "2025-08-14", 3};
  EXPECT_EQ(s, expected);

  const ProgressSummary none = progressOf({}, dayOf(today)).summary;
  EXPECT_FALSE(none.topSource);
  EXPECT_FALSE(none.busiestDay);
  EXPECT_EQ(none.bestWpm + none.avgWpm + none.avgAcc + none.activeDays, 0);
}

TEST(ActivityLevel, ByRowCount) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {250, 4}};
  for (auto [count, level] : cases) EXPECT_EQ(activityLevel(count), level) << count;
}

TEST(DurationText, HoursAndMinutesOrMinutesAndSecondsOrSeconds) {
  const std::pair<double, const char*> cases[] = {
      {0, "0s"},           {499, "0s"},          {500, "1s"},           {42'000, "42s"},
      {59'499, "59s"},     {59'500, "1m 0s"},    {250'000, "4m 10s"},   {3'599'499, "59m 59s"},
      {3'599'500, "1h 0m"}, {3'900'000, "1h 5m"}, {90'061'000, "25h 1m"},
  };
  for (auto [ms, text] : cases) EXPECT_EQ(durationText(ms), text) << ms;
}

TEST(YearGrid, FiftyThreeWeeksEndingWithThisWeek) {
  // A Wednesday: the last column runs from Sunday the 26th; Thursday to Saturday are future.
  const YearGrid g = yearGrid(dayOf(2025y / 1 / 29));
  EXPECT_EQ(dayKey(g.first), "2024-01-28");  // the Sunday 52 weeks before this week's Sunday
  EXPECT_EQ(weekdayIndex(g.first), 0);
  const int last = 52 * 7;
  EXPECT_EQ(dayKey(g.dayAt(last)), "2025-01-26");
  EXPECT_EQ(dayKey(g.dayAt(last + 3)), "2025-01-29");
  for (int row = 0; row < 7; ++row) EXPECT_EQ(g.isFuture(last + row), row > 3) << row;
  EXPECT_FALSE(g.isFuture(0));
  EXPECT_EQ(g.cellOf(dayOf(2025y / 1 / 29)), last + 3);
  EXPECT_EQ(g.cellOf(dayOf(2024y / 1 / 27)), -1);
  EXPECT_EQ(g.cellOf(dayOf(2025y / 2 / 2)), -1);
  // February begins in column 1, too close to column 0 (never labelled) to be named.
  const std::vector<YearGrid::MonthLabel> labels{{5, "Mar"},  {10, "Apr"}, {14, "May"}, {18, "Jun"},
                                                 {23, "Jul"}, {27, "Aug"}, {31, "Sep"}, {36, "Oct"},
                                                 {40, "Nov"}, {44, "Dec"}, {49, "Jan"}};
  EXPECT_EQ(g.labels, labels);

  // On a Sunday only today is shown in the last column; on a Saturday the week is full.
  const YearGrid sunday = yearGrid(dayOf(2025y / 2 / 2));
  EXPECT_EQ(dayKey(sunday.first), "2024-02-04");
  EXPECT_FALSE(sunday.isFuture(last));
  EXPECT_TRUE(sunday.isFuture(last + 1));
  const YearGrid saturday = yearGrid(dayOf(2025y / 2 / 8));
  EXPECT_EQ(saturday.first, sunday.first);
  EXPECT_FALSE(saturday.isFuture(YearGrid::kCells - 1));
}

TEST(YearGrid, LevelsOfItsDaysAndNoneForTheFuture) {
  ZoneScope zone("Europe/Berlin");
  const year_month_day today = 2025y / 1 / 29;
  std::vector<TestResult> rows;
  auto add = [&](year_month_day date, int n) {
    for (int i = 0; i < n; ++i) rows.push_back(row(at(date, 10, i, 1)));
  };
  add(today, 10);
  add(2025y / 1 / 27, 3);
  add(2024y / 1 / 28, 2);  // the first cell
  add(2024y / 1 / 27, 7);  // before the grid
  const YearGrid g = yearGrid(dayOf(today));
  const std::vector<int> levels = gridLevels(progressOf(rows, dayOf(today)), g);
  ASSERT_EQ(levels.size(), std::size_t(YearGrid::kCells));
  EXPECT_EQ(levels[0], 1);
  EXPECT_EQ(levels[1], 0);
  EXPECT_EQ(levels[52 * 7 + 1], 2);
  EXPECT_EQ(levels[52 * 7 + 3], 4);
  EXPECT_EQ(std::count(levels.begin(), levels.end(), -1), 3);
  EXPECT_EQ(std::count_if(levels.begin(), levels.end(), [](int l) { return l > 0; }), 3);
}

TEST(MonthCalendar, BlanksBeforeTheFirstAndPagingWithoutLimit) {
  struct Case {
    year_month month;
    int blanks, days;
    const char* title;
  };
  const Case cases[] = {
      {2025y / March, 6, 31, "Mar 2025"},     // the 1st is a Saturday
      {2024y / February, 4, 29, "Feb 2024"},  // a Thursday, in a leap year
      {2024y / September, 0, 30, "Sep 2024"}, // a Sunday
      {2025y / December + months{1}, 4, 31, "Jan 2026"},
      {2025y / January - months{1}, 0, 31, "Dec 2024"},
      {1999y / February - months{24 * 12}, 6, 28, "Feb 1975"},
  };
  for (const Case& c : cases) {
    const MonthCalendar m = monthCalendar(c.month);
    EXPECT_EQ(m.blanks, c.blanks) << c.title;
    EXPECT_EQ(m.days, c.days) << c.title;
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(weekdayIndex(m.dayAt(1)), c.blanks) << c.title;
    EXPECT_EQ(monthOf(m.dayAt(m.days)), c.month) << c.title;
  }
}

}  // namespace
}  // namespace quillow
