// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Per-key learning data: folding a session into it, and ranking the weak keys.
#include <vector>

#include "metrics/result.hpp"
#include "metrics/keystroke.hpp"

namespace quillow {

// A new map: `previous` plus the session's keystrokes.
KeyStatsMap updateKeyStats(const KeyStatsMap& previous, const std::vector<Keystroke>& keystrokes);

struct WeakKey {
  char32_t ch = 0;
  double accuracy = 1;
  double latencyMs = 0;
  std::int64_t attempts = 0;
  double score = 0;
};

// Worst first; keys with fewer than `minPresses` presses are left out.
std::vector<WeakKey> rankWeakKeys(const KeyStatsMap& stats, int minPresses = 8);
// Up to `count` characters of the ranking whose score is above 4.
std::vector<char32_t> pickTrainingChars(const KeyStatsMap& stats, std::size_t count = 5);

// Per key, the entry with more presses: taking the same statistics in twice changes nothing.
KeyStatsMap mergedKeyStats(const KeyStatsMap& mine, const KeyStatsMap& theirs);

}  // namespace quillow
