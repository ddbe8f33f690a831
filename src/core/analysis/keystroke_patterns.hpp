// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What stored keystrokes tell beyond per-key counts: the keys typed in place of a key, and the
// letter pairs that take longest to type.
#include <cstddef>
#include <string>
#include <vector>

#include "metrics/recording.hpp"
#include "ports/random.hpp"

namespace quillow {

struct Confusion {
  char32_t typed = 0;
  int count = 0;
  bool operator==(const Confusion&) const = default;
};

// The characters typed where `key` was expected (letters compared in lower case), most often first;
// equal counts keep the order they were first typed in. At most `top`.
std::vector<Confusion> confusionsFor(const std::vector<TestRecording>& recordings, char32_t key,
                                     std::size_t top = 3);

struct PairTiming {
  char32_t first = 0, second = 0;  // lower case
  double meanMs = 0;
  int samples = 0;
  bool operator==(const PairTiming&) const = default;
};

// The mean time from one accepted letter to the next accepted letter right after it, for pairs
// typed cleanly (the second key the very next keystroke) at least `minSamples` times; slowest first,
// at most `top`.
std::vector<PairTiming> slowestPairs(const std::vector<TestRecording>& recordings, int minSamples = 10,
                                     std::size_t top = 8);

// `wordCount` words that hold one of the pairs, taken in turn so each pair is practised, each word
// drawn from those holding it; empty when no word holds any.
std::u32string pairDrillText(const std::vector<PairTiming>& pairs, const std::vector<std::u32string>& words,
                             Random& random, std::size_t wordCount = 40);

}  // namespace quillow
