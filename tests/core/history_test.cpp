// SPDX-License-Identifier: GPL-3.0-or-later
// What the history derives from stored results: summary, ages, row texts, the speed chart.
#include <gtest/gtest.h>

#include "history/history.hpp"

namespace quillow {
namespace {

TestResult row(int wpm, int accuracy, double durationMs, bool invalid = false) {
  TestResult r;
  r.wpm = wpm;
  r.accuracy = accuracy;
  r.durationMs = durationMs;
  r.invalid = invalid;
  return r;
}

TEST(HistorySummary, CountsEveryRowButAveragesOnlyTheValidOnes) {
  struct Case {
    const char* name;
    std::vector<TestResult> rows;
    std::optional<HistorySummary> expected;
  };
  const Case cases[] = {
      {"an invalid fast row counts as a test only",
       {row(90, 99, 30000, true), row(60, 95, 30000), row(70, 97, 30000)},
       HistorySummary{3, 65, 70, 96, 1}},
      {"time typing rounds to whole minutes", {row(50, 90, 20000), row(50, 90, 50000)},
       HistorySummary{2, 50, 50, 90, 1}},
      {"halves round upward", {row(60, 95, 15000), row(61, 96, 15000)}, HistorySummary{2, 61, 61, 96, 1}},
      {"under half a minute is 0m", {row(40, 80, 29999)}, HistorySummary{1, 40, 40, 80, 0}},
      {"a zero-speed valid row still counts", {row(0, 0, 60000), row(30, 100, 60000)},
       HistorySummary{2, 15, 30, 50, 2}},
      {"only invalid rows", {row(90, 99, 3000, true), row(10, 50, 2000, true)}, std::nullopt},
      {"no rows", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(historySummary(c.rows), c.expected) << c.name;
}

TEST(HistoryAge, RecentTimesAreRelativeAndOlderOnesLeftToTheLocale) {
  constexpr std::int64_t now = 1'700'000'000'000;
  constexpr std::int64_t s = 1000, m = 60 * s, h = 60 * m;
  struct Case {
    std::int64_t age;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {59 * s, "just now"},     {59 * s + 999, "just now"}, {60 * s, "1m ago"},  {61 * s, "1m ago"},
      {59 * m + 59 * s, "59m ago"}, {h, "1h ago"},           {3 * h + 59 * m, "3h ago"},
      {24 * h - 1, "23h ago"},  {24 * h, std::nullopt},     {25 * h, std::nullopt},
      {-5 * m, "just now"},  // a timestamp in the future (clock set back)
  };
  for (const Case& c : cases) EXPECT_EQ(recentAgeText(now, now - c.age), c.text) << c.age << " ms";
}

TEST(HistoryRow, SourceAndSeconds) {
  TestResult r = row(60, 95, 29500);
  r.modeLabel = "time 30";
  r.language = "english";
  EXPECT_EQ(sourceText(r), "time 30 \u00b7 english");
  EXPECT_EQ(wholeSeconds(r), 30);
  // A word text's label names its language already; it is not named twice.
  r.modeLabel = "time 30 \u00b7 german";
  r.language = "german";
  EXPECT_EQ(sourceText(r), "time 30 \u00b7 german");
  r.modeLabel = "time 30";
  r.language.clear();
  r.durationMs = 29499;
  EXPECT_EQ(sourceText(r), "time 30");
  EXPECT_EQ(wholeSeconds(r), 29);
}

TEST(SpeedChart, PlotsOldestLeftFromZeroInsideTheMargins) {
  const SpeedChart c = layoutSpeedChart({40, 80, 62}, 500, 170);
  EXPECT_DOUBLE_EQ(c.left, 40);
  EXPECT_DOUBLE_EQ(c.right, 500 - 16);
  EXPECT_DOUBLE_EQ(c.top, 18);
  EXPECT_DOUBLE_EQ(c.bottom, 170 - 22);
  ASSERT_EQ(c.points.size(), 3u);
  EXPECT_DOUBLE_EQ(c.points.front().x, c.left);
  EXPECT_DOUBLE_EQ(c.points.back().x, c.right);
  EXPECT_DOUBLE_EQ(c.points[1].x, (c.left + c.right) / 2);
  // The fastest is highest, and every point lies within the plot.
  EXPECT_LT(c.points[1].y, c.points[2].y);
  EXPECT_LT(c.points[2].y, c.points[0].y);
  for (const ChartPoint& p : c.points) {
    EXPECT_GE(p.y, c.top);
    EXPECT_LE(p.y, c.bottom);
  }
  EXPECT_EQ(c.curve.size(), 2u);
  // The grid starts at 0 on the bottom edge and reaches the axis' top on the top edge.
  ASSERT_GE(c.grid.size(), 2u);
  EXPECT_EQ(c.grid.front().value, 0);
  EXPECT_DOUBLE_EQ(c.grid.front().y, c.bottom);
  EXPECT_EQ(c.grid.back().value, int(c.axis.max));
  EXPECT_DOUBLE_EQ(c.grid.back().y, c.top);
  EXPECT_GE(c.axis.max, 80);
}

TEST(SpeedChart, DegenerateInputs) {
  const SpeedChart one = layoutSpeedChart({55}, 300, 170);
  ASSERT_EQ(one.points.size(), 1u);
  EXPECT_DOUBLE_EQ(one.points[0].x, (one.left + one.right) / 2);
  EXPECT_TRUE(one.curve.empty());

  const SpeedChart zeros = layoutSpeedChart({0, 0}, 300, 170);
  for (const ChartPoint& p : zeros.points) EXPECT_DOUBLE_EQ(p.y, zeros.bottom);

  // Narrower than its margins: the plot collapses instead of turning inside out.
  const SpeedChart tiny = layoutSpeedChart({10, 20}, 30, 20);
  EXPECT_GE(tiny.right, tiny.left);
  EXPECT_GE(tiny.bottom, tiny.top);
}

}  // namespace
}  // namespace quillow
