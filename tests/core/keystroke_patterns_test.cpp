// SPDX-License-Identifier: GPL-3.0-or-later
// Keys typed in place of others and the slowest letter pairs, on small hand-counted recordings.
#include <gtest/gtest.h>

#include "analysis/keystroke_patterns.hpp"
#include "test_support.hpp"

namespace quillow::testing {
namespace {

// "the then": t h e _ t h e n, with a wrong key before some of them.
TestRecording handTyped() {
  return {U"the then",
          {
              {0, 0, U't', U't', true},
              {100, 1, U'h', U'j', false},  // j for h
              {180, 1, U'h', U'h', true},   // t→h not clean: a wrong key came between
              {300, 2, U'e', U'e', true},   // h→e 120
              {400, 3, U' ', U' ', true},
              {500, 4, U't', U't', true},
              {650, 5, U'h', U'h', true},   // t→h 150
              {700, 6, U'e', U'r', false},  // r for e
              {760, 6, U'e', U'E', false},  // a capital counts as another key
              {900, 6, U'e', U'e', true},
              {1000, 7, U'n', U'n', true},  // e→n 100
              {1100, 8, 0, U'x', false},    // past the end: no expected key
          }};
}

TEST(KeystrokePatterns, WhatWasTypedInsteadMostOftenFirst) {
  std::vector<TestRecording> recordings{handTyped(), handTyped()};
  recordings[1].keystrokes[1].typed = U'g';  // g for h in the second
  EXPECT_EQ(confusionsFor(recordings, U'h'), (std::vector<Confusion>{{U'j', 1}, {U'g', 1}}));
  EXPECT_EQ(confusionsFor(recordings, U'E'), (std::vector<Confusion>{{U'r', 2}, {U'E', 2}}));
  EXPECT_EQ(confusionsFor(recordings, U'e', 1), (std::vector<Confusion>{{U'r', 2}}));
  EXPECT_TRUE(confusionsFor(recordings, U'n').empty());
  EXPECT_TRUE(confusionsFor(recordings, 0).empty()) << "keys past the end are no one's";
}

TEST(KeystrokePatterns, SlowPairsAreCleanLetterPairsWithEnoughSamples) {
  const std::vector<TestRecording> once{handTyped()};
  EXPECT_EQ(slowestPairs(once, 1),
            (std::vector<PairTiming>{{U't', U'h', 150, 1}, {U'h', U'e', 120, 1}, {U'e', U'n', 100, 1}}));
  const std::vector<TestRecording> twice{handTyped(), handTyped()};
  EXPECT_EQ(slowestPairs(twice, 2, 2), (std::vector<PairTiming>{{U't', U'h', 150, 2}, {U'h', U'e', 120, 2}}));
  EXPECT_TRUE(slowestPairs(twice, 3).empty()) << "fewer samples than asked";

  TestRecording capitals{U"Th", {{0, 0, U'T', U'T', true}, {90, 1, U'h', U'h', true}}};
  EXPECT_EQ(slowestPairs({capitals}, 1), (std::vector<PairTiming>{{U't', U'h', 90, 1}}));
}

TEST(KeystrokePatterns, TheDrillTakesWordsHoldingEachPairInTurn) {
  const std::vector<std::u32string> words{U"the", U"other", U"cat", U"help", U"when", U"dog"};
  const std::vector<PairTiming> pairs{{U't', U'h', 150, 10}, {U'e', U'n', 100, 10}, {U'q', U'z', 90, 10}};
  SeededRandom random;
  const std::u32string text = pairDrillText(pairs, words, random, 10);
  std::vector<std::u32string> drawn;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(U' ', start), text.size());
    drawn.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(drawn.size(), 10u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const std::u32string pair = i % 2 == 0 ? U"th" : U"en";
    EXPECT_NE(drawn[i].find(pair), std::u32string::npos) << i;
  }
  EXPECT_TRUE(pairDrillText({{U'q', U'z', 90, 10}}, words, random).empty());
}

}  // namespace
}  // namespace quillow::testing
