// SPDX-License-Identifier: GPL-3.0-or-later
// Speeds, timeline, consistency, validity and the per-key learning data.
#include <gtest/gtest.h>

#include "analysis/key_stats.hpp"
#include "metrics/metrics.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Checks the scoring code against hand-worked numbers, chiefly where rounding, a bound or a tie
// decides the result. Keystrokes built by key and evenKeys feed computeMetrics, buildTimeline and
// updateKeyStats, while consistencyOf and the weak-key ranking get hand-built samples and counts,
// so a failure points at one stage. computeMetrics takes speed from the two texts and the
// duration, but accuracy and errors from the keystrokes, so a test can vary one side and leave the
// other arbitrary. The tests share no state and can run in any order.
Keystroke key(double t, char32_t expected, bool correct, char32_t typed = 0) {
  return {t, 0, expected, typed ? typed : (correct ? expected : U'#'), correct};
}

// `perSecond[d]` keystrokes spread over second d, all correct.
std::vector<Keystroke> evenKeys(const std::vector<int>& perSecond) {
  std::vector<Keystroke> keys;
  // With {5, 5} the keys fall at 0, 200, … 800 and 1000, 1200, … 1800 ms. A count of 0 leaves its
  // second empty, and the division is not reached because the inner loop does not run.
  for (std::size_t d = 0; d < perSecond.size(); ++d)
    for (int i = 0; i < perSecond[d]; ++i) keys.push_back(key(d * 1000.0 + i * (1000.0 / perSecond[d]), U'a', true));
  return keys;
}

TEST(Metrics, RoundsHalvesUpward) {
  EXPECT_EQ(roundHalfUp(2.5), 3);
  EXPECT_EQ(roundHalfUp(2.4999), 2);
  EXPECT_EQ(roundHalfUp(0.5), 1);
  EXPECT_EQ(roundHalfUp(59.5), 60);
  // Adding 0.5 to this value in double arithmetic gives exactly 1.0, so a plain floor(x + 0.5)
  // would return 1 here.
  EXPECT_EQ(roundHalfUp(0.49999999999999994), 0) << "the largest double below one half";
}

// Values that are exactly k + ½ must come out as k + 1 however the figure is computed.
TEST(Metrics, ExactHalvesRoundUpward) {
  struct Session {
    int correct, incorrect, extra;
    double durationMs;
    int accepted, keystrokes;
    int wpm, rawWpm, accuracy;
  };
  // Speed is characters / 5 per minute: 6 correct in 3200 ms is 1.2 / (3.2 / 60) = 22.5, stored as
  // 23. Raw speed also counts incorrect and extra characters, so row three has 5 for 37.5 wpm but
  // 5 + 1 + 1 = 7 for 52.5 raw. Accuracy is accepted / keystrokes, such as 23 / 40 = 57.5 %.
  const Session sessions[] = {
      {6, 0, 0, 3200, 23, 40, 23, 23, 58},     // 22.5 wpm, 57.5 %
      {7, 0, 0, 1600, 69, 120, 53, 53, 58},    // 52.5 wpm, 57.5 %
      {5, 1, 1, 1600, 57, 200, 38, 53, 29},    // 37.5 and 52.5 wpm, 28.5 %
      {3, 2, 2, 1600, 1, 8, 23, 53, 13},       // 22.5 and 52.5 wpm, 12.5 %
      {1, 0, 0, 960, 1, 200, 13, 13, 1},       // 12.5 wpm, 0.5 %
  };
  for (const Session& c : sessions) {
    // The target spans the correct and incorrect characters, so typed b's within its length count
    // as incorrect and those past its end as extra.
    const std::u32string target(static_cast<std::size_t>(c.correct + c.incorrect), U'a');
    const std::u32string typed = std::u32string(static_cast<std::size_t>(c.correct), U'a') +
                                 std::u32string(static_cast<std::size_t>(c.incorrect + c.extra), U'b');
    std::vector<Keystroke> keys;
    for (int i = 0; i < c.keystrokes; ++i) keys.push_back(key(i, U'a', i < c.accepted));
    SCOPED_TRACE(::testing::Message() << c.correct << " correct, " << c.incorrect << " incorrect, " << c.extra
                                      << " extra in " << c.durationMs << " ms; " << c.accepted << " of "
                                      << c.keystrokes << " keys accepted");
    const Metrics m = computeMetrics(target, typed, keys, c.durationMs);
    EXPECT_EQ(m.wpm, c.wpm);
    EXPECT_EQ(m.rawWpm, c.rawWpm);
    EXPECT_EQ(m.accuracy, c.accuracy);
  }

  struct Running {
    int correctInFirstSecond, seconds, lastWpm;
  };
  // The last sample's wpm is cumulative: 41 correct keys, all within the first second, average 41
  // / 5 / (8 / 60) = 61.5 over eight seconds.
  const Running running[] = {{41, 8, 62}, {41, 24, 21}, {7, 8, 11}, {1, 24, 1}};  // 61.5, 20.5, 10.5, 0.5
  for (const Running& c : running) {
    std::vector<Keystroke> keys;
    for (int i = 0; i < c.correctInFirstSecond; ++i) keys.push_back(key(i * 10.0, U'a', true));
    const auto timeline = buildTimeline(keys, c.seconds * 1000.0);
    ASSERT_EQ(timeline.size(), static_cast<std::size_t>(c.seconds));
    EXPECT_EQ(timeline.back().wpm, c.lastWpm) << c.correctInFirstSecond << " correct, second " << c.seconds;
  }

  struct Steadiness {
    std::vector<int> raw;
    int consistency;
  };
  // Consistency is 100 × (1 − s / m), with the deviation s divided by n. For {9, 7} the mean is 8
  // and s is 1, giving 87.5. Dividing by n − 1 would give s = 1.41 and break the two-value rows.
  const Steadiness steadiness[] = {
      {{57, 23}, 58},    // s / m = 34 / 80: 57.5
      {{67, 13}, 33},    // 32.5
      {{71, 9}, 23},     // 22.5
      {{684, 276}, 58},  // 57 and 23 keys a second
      {{9, 7}, 88},      // 87.5
      {{7, 9, 9, 7}, 88},
  };
  for (const Steadiness& c : steadiness) {
    std::vector<TimelineSample> timeline;
    for (std::size_t d = 0; d < c.raw.size(); ++d) timeline.push_back({static_cast<int>(d + 1), c.raw[d], 0, 0});
    EXPECT_EQ(consistencyOf(timeline), c.consistency) << ::testing::PrintToString(c.raw);
  }
}

TEST(Metrics, SpeedFromAcceptedCharacters) {
  const std::u32string target(400, U'a');
  const std::u32string typed(150, U'a');
  // The ten keystrokes do not match the 150 typed characters on purpose: 150 / 5 in half a minute
  // is 60 wpm, so the speed must come from the text. The 250 target characters not reached count
  // as missed.
  const Metrics m = computeMetrics(target, typed, evenKeys({5, 5}), 30'000);
  EXPECT_EQ(m.wpm, 60);
  EXPECT_EQ(m.rawWpm, 60);
  EXPECT_EQ(m.chars, (CharCounts{150, 0, 0, 250}));
  // Three characters in the assumed second: 3 / 5 × 60 = 36.
  EXPECT_EQ(computeMetrics(U"abc", U"abc", {}, 0).wpm, 36) << "a zero duration counts as one second";
}

TEST(Metrics, CharacterComparisonCountsIncorrectExtraAndMissed) {
  // The counts are ordered correct, incorrect, extra, missed, and the first argument is the
  // target. Positions are compared one by one up to the shorter length; the surplus is extra or
  // missed.
  EXPECT_EQ(compareChars(U"abcd", U"abxd"), (CharCounts{3, 1, 0, 0}));
  EXPECT_EQ(compareChars(U"ab", U"abcd"), (CharCounts{2, 0, 2, 0}));
  EXPECT_EQ(compareChars(U"abcd", U"a"), (CharCounts{1, 0, 0, 3}));
}

TEST(Metrics, AccuracyIsTheShareOfAcceptedKeystrokes) {
  std::vector<Keystroke> keys{key(0, U'a', true), key(10, U'b', false), key(20, U'b', false)};
  // One accepted key of three is 33.3 %. The refused keys still count after the character is
  // finally typed, so the next check gives 2 / 4 = 50, not 100.
  EXPECT_EQ(computeMetrics(U"ab", U"a", keys, 3000).accuracy, 33);
  keys.push_back(key(30, U'b', true));
  EXPECT_EQ(computeMetrics(U"ab", U"ab", keys, 3000).accuracy, 50);
  EXPECT_EQ(computeMetrics(U"ab", U"", {}, 3000).accuracy, 0);
}

TEST(Metrics, TimelineBucketsKeystrokesBySecond) {
  std::vector<Keystroke> keys{key(0, U'a', true),   key(999.9, U'b', false), key(1000, U'c', true),
                              key(1500, U'd', true), key(2400, U'e', true),   key(3000, U'f', true)};
  const auto timeline = buildTimeline(keys, 2500);  // three samples; the key at 3000 ms falls in none
  ASSERT_EQ(timeline.size(), 3u);
  // Fields are second, raw speed, running wpm and errors. Two keys in one second give raw 2 × 12 =
  // 24, while one correct key gives 12 wpm; the key at 999.9 ms still belongs to second 1.
  EXPECT_EQ(timeline[0], (TimelineSample{1, 24, 12, 1}));
  EXPECT_EQ(timeline[1], (TimelineSample{2, 24, 18, 0}));  // 3 correct so far over 2 s: 3/5/(2/60)
  // The running average divides by the full three seconds although the run ends at 2500 ms: 4 / 5
  // / (3 / 60) = 16.
  EXPECT_EQ(timeline[2], (TimelineSample{3, 12, 16, 0}));
  EXPECT_EQ(buildTimeline({}, 0).size(), 1u);
}

TEST(Metrics, ConsistencyFromTheRawSpeedOfBusySeconds) {
  struct Case {
    std::vector<int> keysPerSecond;  // raw = keys × 12
    int consistency;
  };
  // Seconds without keys are skipped before the mean is taken; counting them would pull {0, 7, 0}
  // well below 100. With no busy second at all the result is 0.
  const Case cases[] = {
      {{5, 5, 5}, 100},
      {{}, 0},
      {{0, 7, 0}, 100},            // one busy second
      {{3, 0, 9, 0}, 50},          // raw 36 and 108: mean 72, deviation 36
      {{1, 20}, 10},               // raw 12 and 240: 1 − 114/126
      {{1, 1, 1, 1, 1, 60}, 0},    // deviation above the mean clamps to 0
  };
  for (const auto& c : cases) {
    std::vector<TimelineSample> timeline;
    for (std::size_t d = 0; d < c.keysPerSecond.size(); ++d)
      timeline.push_back({static_cast<int>(d + 1), c.keysPerSecond[d] * 12, 0, 0});
    EXPECT_EQ(consistencyOf(timeline), c.consistency) << ::testing::PrintToString(c.keysPerSecond);
  }
  std::vector<TimelineSample> spread{{1, 30, 0, 0}, {2, 90, 0, 0}};
  EXPECT_EQ(consistencyOf(spread), 50);
}

TEST(Metrics, ErrorsAreCountedUnderTheExpectedCharacter) {
  // Errors are filed under the expected character, not the typed one. A space gets the name
  // "space", a line feed stays as it is, and case is kept, so the accepted q adds no entry beside
  // Q.
  std::vector<Keystroke> keys{key(0, U' ', false), key(1, U' ', false), key(2, U'\n', false), key(3, U'Q', false),
                              key(4, U'q', true)};
  const Metrics m = computeMetrics(U"x", U"", keys, 1000);
  ASSERT_EQ(m.errorsByChar.size(), 3u);
  EXPECT_EQ(*m.errorsByChar.find("space"), 2);
  EXPECT_EQ(*m.errorsByChar.find("\n"), 1);
  EXPECT_EQ(*m.errorsByChar.find("Q"), 1);
}

TEST(Metrics, ValidityNeedsTwoSecondsEightKeysAndSomeSpeed) {
  struct Case {
    double duration;
    std::size_t keys;
    int wpm;
    bool invalid;
  };
  // The limits are inclusive: 2000 ms, 8 keys and 1 wpm together are valid, and falling short of a
  // single one makes the result invalid.
  const Case cases[] = {{1500, 50, 80, true}, {2000, 7, 80, true}, {60000, 100, 0, true},
                        {2000, 8, 1, false},  {1999.9, 8, 1, true}};
  for (const auto& c : cases)
    EXPECT_EQ(isInvalidResult(c.duration, c.keys, c.wpm), c.invalid) << c.duration << " " << c.keys << " " << c.wpm;
}

TEST(KeyStatsUpdate, CapitalsShareTheLowerCaseEntryAndBlanksOnlyMoveTheClock) {
  const std::vector<Keystroke> keys{
      key(0, U'A', true),       // first key: no previous time, no sample
      key(150, U'a', false),    // miss
      key(300, U' ', true),     // blank: no entry, but sets the previous time
      key(420, U'b', true),     // latency 120
      key(2500, U'b', true),    // 2080 ms later: no sample
      key(4500, U'b', true),    // exactly 2000: no sample
      key(4501, U'b', true),    // 1 ms
  };
  const KeyStatsMap before;
  const KeyStatsMap after = updateKeyStats(before, keys);
  EXPECT_TRUE(before.empty()) << "the old map is not changed";
  ASSERT_EQ(after.size(), 2u);
  // Fields are character, hits, misses, latency sum and latency count. The miss comes 150 ms after
  // the first key but adds no latency, so the last two stay 0.
  EXPECT_EQ(*after.find(U'a'), (KeyStats{U'a', 1, 1, 0, 0}));
  // The blank at 300 ms moves the clock, so the first b counts 120 ms rather than 270. Together
  // with the final 1 ms that is a sum of 121 over two samples.
  EXPECT_EQ(*after.find(U'b'), (KeyStats{U'b', 4, 0, 121, 2}));
  EXPECT_EQ(after.find(U' '), nullptr);
}

KeyStatsMap statsOf(std::initializer_list<KeyStats> entries) {
  KeyStatsMap map;
  // Here at creates an entry that does not exist yet, and the order of creation is kept, which the
  // tie rule of the ranking relies on.
  for (const auto& e : entries) map.at(e.ch) = e;
  return map;
}

TEST(WeakKeys, RankByErrorRateAndRelativeSlowness) {
  // a: 20 presses, 18 hits, 300 ms; s: 10 presses, 10 hits, 150 ms; d: too few presses.
  const KeyStatsMap stats = statsOf({{U'a', 18, 2, 300 * 10, 10}, {U's', 10, 0, 150 * 10, 10}, {U'd', 1, 4, 0, 0}});
  const auto ranking = rankWeakKeys(stats);
  ASSERT_EQ(ranking.size(), 2u);
  EXPECT_EQ(ranking[0].ch, U'a');
  // Two misses in 20 presses add 10. The average latency is 225 ms, and a is 75 ms slower, adding
  // 75 / 225 × 25 ≈ 8.33.
  EXPECT_NEAR(ranking[0].score, 10 + 75.0 / 225 * 25, 1e-9);
  EXPECT_EQ(ranking[0].attempts, 20);
  EXPECT_EQ(ranking[1].ch, U's');
  // Being faster than average earns no negative score, so s ends at 0 and is not picked for
  // training. The key d fails 4 of 5 times yet is not ranked at all.
  EXPECT_EQ(ranking[1].score, 0);
  EXPECT_EQ(pickTrainingChars(stats), std::vector<char32_t>{U'a'});
}

TEST(WeakKeys, TiesKeepDigitsFirstThenFirstRecordedOrder) {
  KeyStatsMap stats;
  // Nine hits and one miss give each key the same score of 10, so only the tie rule decides:
  // digits in ascending order, then z, q, a as recorded.
  for (char32_t c : std::u32string(U"zq7a3")) stats.at(c) = KeyStats{c, 9, 1, 0, 0};
  std::u32string order;
  for (const auto& row : rankWeakKeys(stats)) order += row.ch;
  EXPECT_EQ(order, U"37zqa");
  EXPECT_EQ(pickTrainingChars(stats).size(), 5u);
  EXPECT_EQ(pickTrainingChars(stats, 2), (std::vector<char32_t>{U'3', U'7'}));
  EXPECT_TRUE(pickTrainingChars(statsOf({{U'a', 97, 3, 0, 0}})).empty()) << "score 3 is not above 4";
}

}  // namespace
}  // namespace quillow
