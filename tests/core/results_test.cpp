// SPDX-License-Identifier: GPL-3.0-or-later
// What the results screen derives from a finished test: figures, attempts, replay, chart geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "motion/easing.hpp"
#include "results/chart_geometry.hpp"
#include "results/replay.hpp"
#include "results/result_figures.hpp"

namespace quillow {
namespace {

// Checks the calculations behind the results screen using small hand-made tests and recordings.
// Figures come from a result's correct characters, duration and key presses. The replay turns
// recorded keystroke times into a position, driven by clock values the tests pass in, and the
// marks show what had been typed at that position. The chart tests cover the playhead, axes,
// thinning of long series and the smoothed curve, with expected values that can be worked out by
// hand.
TestResult resultWith(int correct, double durationMs, bool invalid = false) {
  TestResult r;
  r.chars.correct = correct;
  r.durationMs = durationMs;
  r.invalid = invalid;
  return r;
}

TEST(ResultFigures, LostTimeAndCleanSpeed) {
  struct Case {
    const char* name;
    TestResult result;
    std::size_t keystrokes;
    int backspaces;
    std::string value, unit;
    bool shown;
  };
  // The unshown cases all read as clean, for different reasons: no waste, waste of 1 in 1000, an
  // invalid test despite 15 wasted presses of 25, and no presses, where the share of waste would
  // divide by zero.
  const Case cases[] = {
      // W = 1 − 140/153 ≈ 0.085, L ≈ 2549 ms, C = 28 / (27451 / 60000) ≈ 61.2
      {"mistakes", resultWith(140, 30000), 150, 3, "\u22482.5s", "lost \u00b7 \u224861 clean", true},
      {"perfect", resultWith(150, 30000), 150, 0, "0s", "lost \u00b7 clean", false},
      {"below half a percent", resultWith(999, 30000), 1000, 0, "0s", "lost \u00b7 clean", false},
      {"invalid", resultWith(10, 3000, true), 20, 5, "0s", "lost \u00b7 clean", false},
      {"no presses", resultWith(0, 5000), 0, 0, "0s", "lost \u00b7 clean", false},
  };
  for (const Case& c : cases) {
    const LostTime lost = lostTimeOf(c.result, c.keystrokes, c.backspaces);
    EXPECT_EQ(lost.shown, c.shown) << c.name;
    EXPECT_EQ(lostTimeValueText(lost), c.value) << c.name;
    EXPECT_EQ(lostTimeUnitText(lost), c.unit) << c.name;
  }
  const LostTime lost = lostTimeOf(resultWith(140, 30000), 150, 3);
  // Backspaces count as presses: 150 + 3 = 153, of which 140 gave correct characters and 13 were
  // wasted.
  EXPECT_EQ(lost.presses, 153);
  EXPECT_NEAR(lost.waste, 13.0 / 153, 1e-12);
  // The correct count cancels out of the clean speed, leaving 12000 · presses / duration: 12000 ·
  // 153 / 30000 = 61.2.
  EXPECT_EQ(lost.cleanWpm, 61);
  // A true half rounds upward: 1 correct of 9 presses in 4800 ms is 12000 · 9 / 4800 = 22.5 clean.
  EXPECT_EQ(lostTimeOf(resultWith(1, 4800), 9, 0).cleanWpm, 23);
  EXPECT_EQ(lostTimeOf(resultWith(3, 1600), 3, 0).cleanWpm, 23);  // no waste: 12000 · 3 / 1600 = 22.5
  // More correct characters than presses (cannot come from the engine) never gives negative waste.
  EXPECT_EQ(lostTimeOf(resultWith(50, 1000), 10, 0).waste, 0);
}

TEST(ResultFigures, TagLine) {
  TestResult r;
  r.modeLabel = "time 15";
  r.language = "english";
  EXPECT_EQ(resultTagLine(r), "time 15 \u00b7 english \u00b7 valid");
  r.invalid = true;
  r.repeated = true;
  EXPECT_EQ(resultTagLine(r), "time 15 \u00b7 english \u00b7 invalid \u00b7 repeated");
  // This label already ends in the language, so the tag line must not add it a second time.
  r.modeLabel = "words 25 \u00b7 greek";
  r.language = "greek";
  r.invalid = r.repeated = false;
  EXPECT_EQ(resultTagLine(r), "words 25 \u00b7 greek \u00b7 valid");
}

TEST(Easing, CubicBezierCurves) {
  EXPECT_EQ(easeOut(0), 0);
  EXPECT_EQ(easeOut(1), 1);
  EXPECT_EQ(easeOut(2), 1);  // clamped
  // Both control points lie on the diagonal, so output equals input and the solver can be checked
  // against a known answer.
  EXPECT_NEAR(cubicBezier(0, 0, 1, 1, 0.3), 0.3, 1e-6);  // the straight curve
  // The ease-out front-loads the change: most of it within the first quarter.
  EXPECT_GT(easeOut(0.25), 0.6);
  double previous = 0;
  for (double t = 0; t <= 1; t += 0.01) {
    // The curve must not run backwards; the tiny tolerance admits rounding noise only.
    EXPECT_GE(easeOut(t), previous - 1e-12) << t;
    previous = easeOut(t);
  }
}

TEST(ResultFigures, AttemptRowsNewestFirst) {
  EXPECT_TRUE(attemptRows({}).empty());
  // A lone attempt has nothing to be compared with, so it gives no rows, just like an empty list.
  EXPECT_TRUE(attemptRows({resultWith(10, 1000)}).empty());
  std::vector<TestResult> results;
  for (int i = 0; i < 3; ++i) {
    // Durations of 14.5, 15.5 and 16.5 s, oldest first. Rounding halves to even would turn the
    // outer two into 14 and 16 instead of the expected 15 and 17.
    TestResult r = resultWith(100, 14500 + i * 1000);
    r.wpm = 50 + i;
    r.invalid = i == 1;
    results.push_back(r);
  }
  const auto rows = attemptRows(results);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].label, "#3 \u00b7 latest");
  EXPECT_TRUE(rows[0].latest);
  EXPECT_EQ(rows[0].wpm, 52);
  EXPECT_EQ(rows[0].seconds, 17);  // 16.5 s rounds up
  EXPECT_EQ(rows[1].label, "#2");
  EXPECT_TRUE(rows[1].invalid);
  EXPECT_FALSE(rows[1].latest);
  EXPECT_EQ(rows[2].label, "#1");
  EXPECT_EQ(rows[2].seconds, 15);
}

std::vector<Keystroke> strokesAt(std::initializer_list<double> times) {
  std::vector<Keystroke> ks;
  std::size_t i = 0;
  // Each keystroke lands on the next character and is correct, leaving the times as the one thing
  // that varies.
  for (double t : times) ks.push_back({t, i++, U'a', U'a', true});
  return ks;
}

TEST(ReplayPlayback, PlayPauseSpeedAndSeek) {
  const auto ks = strokesAt({0, 100, 2100, 2200, 5000});
  // The player takes a pointer to the recording, which therefore has to outlive it.
  ReplayPlayback player(&ks);
  EXPECT_EQ(player.position(), 5u);  // fresh: the finished text
  EXPECT_FALSE(player.playing());

  // Starting at 1000 puts recorded time 0 at that moment, so the keystrokes at 100, 2100 and 2200
  // fall due at 1100, 3100 and 3200.
  player.play(1000);  // at the end: from the beginning, the first keystroke at once
  EXPECT_TRUE(player.playing());
  EXPECT_EQ(player.position(), 1u);
  player.advance(1100);
  EXPECT_EQ(player.position(), 2u);
  player.advance(3099);
  EXPECT_EQ(player.position(), 2u);
  player.advance(3200);  // two due in one frame are applied together
  EXPECT_EQ(player.position(), 4u);

  player.pause();
  // Time passing during a pause must not make keystrokes due.
  player.advance(9000);
  EXPECT_EQ(player.position(), 4u);
  player.play(20000);  // resumes here: keystroke 4 (t = 5000) appears at once
  EXPECT_EQ(player.position(), 5u);
  EXPECT_FALSE(player.playing());  // reached the end

  // Unlike a fresh player, which shows the finished text, a restarted one stands at the beginning
  // and waits for play.
  player.restart();
  EXPECT_EQ(player.position(), 0u);
  EXPECT_FALSE(player.playing());
}

TEST(ReplayPlayback, SpeedsDivideTheRecordedGaps) {
  const auto ks = strokesAt({0, 2000});
  struct Case {
    double speed, dueAfterMs;
  };
  for (const Case c : {Case{4, 500}, Case{2, 1000}, Case{1, 2000}, Case{0.5, 4000}}) {
    ReplayPlayback player(&ks);
    // A fresh player stands at the end, so it is moved to the start explicitly. Playing then shows
    // the first keystroke at once, and the single 2000 ms gap is what gets measured.
    player.seek(0);
    player.setSpeed(c.speed, 0);
    player.play(0);
    // One millisecond early must not be enough: at speed 4 the gap lasts 2000 / 4 = 500, so 499
    // still shows one keystroke.
    player.advance(c.dueAfterMs - 1);
    EXPECT_EQ(player.position(), 1u) << c.speed;
    player.advance(c.dueAfterMs);
    EXPECT_EQ(player.position(), 2u) << c.speed;
  }
}

TEST(ReplayPlayback, SpeedChangeWhilePlayingRebasesAndSeekStops) {
  const auto ks = strokesAt({0, 1000, 2000, 3000});
  ReplayPlayback player(&ks);
  player.play(0);
  player.advance(1000);
  EXPECT_EQ(player.position(), 2u);
  // The change comes halfway through a gap. Keystroke 2 was due at 2000, but the new start moves
  // it to 1500 and the one after it to 1500 + 1000 / 4 = 1750.
  player.setSpeed(4, 1500);  // starts again at keystroke 2, which is due at once
  player.advance(1500);
  EXPECT_EQ(player.position(), 3u);
  player.advance(1749);  // the next gap of 1000 ms now takes 250
  EXPECT_EQ(player.position(), 3u);
  player.advance(1750);
  EXPECT_EQ(player.position(), 4u);
  player.seek(1);
  EXPECT_FALSE(player.playing());
  EXPECT_EQ(player.position(), 1u);
  // A position past the end is held to the number of keystrokes, here four.
  player.seek(99);
  EXPECT_EQ(player.position(), 4u);

  // A player without a recording is allowed: play leaves it stopped at position 0.
  ReplayPlayback none(nullptr);
  none.play(0);
  EXPECT_FALSE(none.playing());
  EXPECT_EQ(none.position(), 0u);
}

TEST(ReplayMarks, MarksTheLastKeystrokePerCharacter) {
  // "ab": typed x at 0 (wrong), then the fix a at 0, then b at 1.
  const std::vector<Keystroke> ks = {{0, 0, U'a', U'x', false}, {50, 0, U'a', U'a', true}, {90, 1, U'b', U'b', true}};
  ReplayMarks marks;
  // Sets the text length the marks cover; seeking then applies the given number of keystrokes from
  // the start.
  marks.reset(2);
  marks.seek(ks, 1);
  EXPECT_EQ(marks.markAt(0), U'x');
  // Zero means that nothing has been typed at this character yet.
  EXPECT_EQ(marks.markAt(1), 0u);
  marks.seek(ks, 3);
  EXPECT_EQ(marks.markAt(0), U'a');  // the corrected mistake shows as correct
  EXPECT_EQ(marks.markAt(1), U'b');
  // Stepping back over the fix has to bring the mistyped x back, not merely clear the mark.
  marks.seek(ks, 1);  // back again
  EXPECT_EQ(marks.markAt(0), U'x');
  EXPECT_EQ(marks.markAt(1), 0u);
  EXPECT_EQ(replayCaretIndex(ks, 0), 0u);
  // The caret stands one past the character typed last. Two keystrokes both hit character 0, so it
  // is at 1 and not 2.
  EXPECT_EQ(replayCaretIndex(ks, 2), 1u);
  EXPECT_EQ(replayCaretIndex(ks, 3), 2u);
  EXPECT_EQ(replayClockText(replayElapsedMs(ks, 2), replayTotalMs(ks)), "0.1s / 0.1s");
  EXPECT_EQ(replayClockText(12449, 30000), "12.4s / 30.0s");
  EXPECT_EQ(replayElapsedMs({}, 0), 0);
}

TEST(ReplayMarks, AnyOrderOfSeeksMatchesAFreshReplay) {
  // A fixed seed makes a failing sequence of seeks repeatable.
  std::mt19937 rng(7);
  std::vector<Keystroke> ks;
  // With 400 keystrokes on 60 characters most places are overwritten several times, so seeking
  // back has older marks to restore.
  for (int i = 0; i < 400; ++i)
    ks.push_back({double(i * 40), std::size_t(rng() % 60), U'a', char32_t(U'a' + rng() % 3), false});
  ks.push_back({99999, 500, U'z', U'z', true});  // past the text: ignored
  ReplayMarks moving;
  moving.reset(60);
  for (int step = 0; step < 50; ++step) {
    // The added one lets the position reach the full length as well as zero.
    const std::size_t p = rng() % (ks.size() + 1);
    moving.seek(ks, p);
    // The reference starts empty for each step, so it carries no history from earlier seeks.
    ReplayMarks fresh;
    fresh.reset(60);
    fresh.seek(ks, p);
    for (std::size_t i = 0; i < 60; ++i) ASSERT_EQ(moving.markAt(i), fresh.markAt(i)) << "p " << p << " i " << i;
  }
}

std::vector<TimelineSample> secondsUpTo(int n) {
  std::vector<TimelineSample> t;
  // Samples start at second 1, so second s belongs to category s − 1.
  for (int s = 1; s <= n; ++s) t.push_back({s, 40 + s, 38 + s, s % 4});
  return t;
}

TEST(TimelineChartGeometry, PlayheadBetweenCategories) {
  const auto timeline = secondsUpTo(10);
  struct Case {
    double ms, category;
  };
  // 2500 ms is second 2.5 and so category 1.5. Times before the first sample or after the last are
  // held at the ends, as 400 and 12345 show.
  for (const Case c : {Case{2500, 1.5}, Case{0, 0}, Case{400, 0}, Case{10000, 9}, Case{12345, 9}, Case{7000, 6}}) {
    const auto at = playheadCategory(timeline, c.ms);
    ASSERT_TRUE(at.has_value());
    EXPECT_DOUBLE_EQ(*at, c.category) << c.ms;
  }
  EXPECT_FALSE(playheadCategory({}, 1000).has_value());
  EXPECT_DOUBLE_EQ(*playheadCategory(secondsUpTo(1), 800), 0);
  // Categories span the plot edge to edge; one alone sits in the middle.
  EXPECT_DOUBLE_EQ(categoryX(0, 10, 48, 900), 48);
  // Ten categories leave nine steps over a width of 900, so each is 100 wide and the last falls on
  // 48 + 900.
  EXPECT_DOUBLE_EQ(categoryX(9, 10, 48, 900), 948);
  EXPECT_DOUBLE_EQ(categoryX(0, 1, 48, 900), 498);
  // 1.4 steps from the left edge is nearest to category 1; the next two positions lie outside the
  // plot and go to its end categories.
  EXPECT_EQ(categoryAt(48 + 100 * 1.4, 10, 48, 900), 1u);
  EXPECT_EQ(categoryAt(-50, 10, 48, 900), 0u);
  EXPECT_EQ(categoryAt(5000, 10, 48, 900), 9u);
}

TEST(TimelineChartGeometry, Axes) {
  struct Case {
    int mostErrors;
    double max, interval;
  };
  // The top is the error count itself, but at least 1 so the axis has some height. Steps are whole
  // numbers and no more than three fit: 7 errors use a step of 3.
  for (const Case c : {Case{0, 1, 1}, Case{2, 2, 1}, Case{3, 3, 1}, Case{4, 4, 2}, Case{7, 7, 3}, Case{9, 9, 3}}) {
    std::vector<TimelineSample> t = {{1, 0, 0, 0}, {2, 0, 0, c.mostErrors}};
    const ValueAxis a = errorsAxis(t);
    EXPECT_EQ(a.max, c.max) << c.mostErrors;
    EXPECT_EQ(a.interval, c.interval) << c.mostErrors;
  }
  struct Nice {
    double largest, max, interval;
  };
  // The top is a multiple of the step and not below the largest value: 123 goes up to 140 in steps
  // of 20, while 100 stays as it is. All zeros still get an axis up to 5.
  for (const Nice c : {Nice{87, 100, 20}, Nice{123, 140, 20}, Nice{41, 50, 10}, Nice{3, 3, 1}, Nice{0, 5, 1}, Nice{100, 100, 20}}) {
    const ValueAxis a = niceValueAxis(c.largest);
    EXPECT_EQ(a.max, c.max) << c.largest;
    EXPECT_EQ(a.interval, c.interval) << c.largest;
  }
}

TEST(TimelineChartGeometry, DecimationKeepsEndsAndPeaks) {
  std::vector<double> flat(3000, 50.0);
  // Keeping every sixth value would bring 3000 down to 500 but miss index 1234, so the spike shows
  // that extremes are sought out.
  flat[1234] = 400;  // one spike
  flat[2100] = 0;    // one drop
  const auto kept = decimate(flat, 500);
  EXPECT_EQ(kept.size(), 500u);
  EXPECT_EQ(kept.front(), 0u);
  EXPECT_EQ(kept.back(), 2999u);
  EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
  EXPECT_NE(std::find(kept.begin(), kept.end(), 1234u), kept.end());
  EXPECT_NE(std::find(kept.begin(), kept.end(), 2100u), kept.end());
  EXPECT_EQ(decimate({1, 2, 3}, 500).size(), 3u);

  // Ten values in five runs make pairs. The first pair, 0 and 3, gives 3, centred between indices
  // 0 and 1.
  const auto buckets = bucketMax({0, 3, 1, 0, 0, 2, 0, 0, 0, 1}, 5);
  ASSERT_EQ(buckets.size(), 5u);
  EXPECT_EQ(buckets[0].value, 3);
  EXPECT_EQ(buckets[0].center, 0.5);
  EXPECT_EQ(buckets[2].value, 2);
  EXPECT_EQ(buckets[4].value, 1);
  EXPECT_EQ(bucketMax({4, 5}, 10).size(), 2u);  // never more runs than values
}

TEST(TimelineChartGeometry, SmoothCurvePassesThroughPointsWithoutOvershoot) {
  // The points include a peak, a steep fall and a level stretch, where a smoothed curve is prone
  // to swing past its samples.
  const std::vector<ChartPoint> pts = {{0, 10}, {1, 50}, {2, 52}, {3, 0}, {4, 0}, {5, 30}};
  const auto segments = smoothCurve(pts);
  ASSERT_EQ(segments.size(), pts.size() - 1);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // A segment stores its end and two control points; its start is the point before.
    const ChartPoint a = pts[i], d = segments[i].to;
    EXPECT_EQ(d.x, pts[i + 1].x);
    EXPECT_EQ(d.y, pts[i + 1].y);
    const double lo = std::min(a.y, d.y), hi = std::max(a.y, d.y);
    for (double t = 0; t <= 1; t += 0.05) {
      const double u = 1 - t;
      // The cubic Bézier height at t, sampled along the segment, has to stay between its two ends.
      // On the level stretch both bounds are 0, so the curve must be flat there.
      const double y = u * u * u * a.y + 3 * u * u * t * segments[i].c1.y + 3 * u * t * t * segments[i].c2.y + t * t * t * d.y;
      EXPECT_GE(y, lo - 1e-9) << "segment " << i;
      EXPECT_LE(y, hi + 1e-9) << "segment " << i;
    }
  }
  // One point has no neighbour to join, so there are no segments.
  EXPECT_TRUE(smoothCurve({{0, 1}}).empty());
}

}  // namespace
}  // namespace quillow
