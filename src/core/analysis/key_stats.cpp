// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/key_stats.hpp"

#include <algorithm>
#include <optional>

#include "text/unicode.hpp"

namespace quillow {

namespace {
// Turns keystrokes into per-key hits, misses and latencies, and turns those figures into a ranking
// of weak keys. updateKeyStats folds one session into a copy of the stored map, rankWeakKeys
// scores the entries against each other, and pickTrainingChars takes the top of that ranking.
// mergedKeyStats joins two such maps without adding their counts. None of them changes the map it
// is given.
constexpr double kMaxLatencyMs = 2000;
constexpr double kTrainingScoreFloor = 4;
}  // namespace

KeyStatsMap updateKeyStats(const KeyStatsMap& previous, const std::vector<Keystroke>& keystrokes) {
  KeyStatsMap stats = previous;
  std::optional<double> previousT;
  for (const Keystroke& k : keystrokes) {
    if (isBlankOrBreak(k.expected) || k.expected == 0) {
      // Blanks are not scored but still move the clock, so the first letter of a word is timed
      // from the space before it.
      previousT = k.t;
      continue;
    }
    const char32_t key = toLower(k.expected);
    KeyStats& entry = stats.at(key, KeyStats{key});
    if (k.correct) {
      ++entry.hits;
      // A session's first keystroke has nothing to be timed from: it counts as a hit without a
      // latency sample.
      if (previousT) {
        const double latency = k.t - *previousT;
        if (latency > 0 && latency < kMaxLatencyMs) {
          entry.totalTimeMs += latency;
          ++entry.samples;
        }
      }
    } else {
      ++entry.misses;
    }
    previousT = k.t;
  }
  return stats;
}

std::vector<WeakKey> rankWeakKeys(const KeyStatsMap& stats, int minPresses) {
  std::vector<WeakKey> rows;
  double latencySum = 0;
  int latencyCount = 0;
  for (const auto& [ch, entry] : stats.entries()) {
    if (entry.presses() < minPresses) continue;
    rows.push_back({ch, entry.accuracy(), entry.latencyMs(), entry.presses(), 0});
    if (entry.latencyMs() > 0) latencySum += entry.latencyMs(), ++latencyCount;
  }
  const double mean = latencyCount ? latencySum / latencyCount : 0;
  for (WeakKey& row : rows) {
    // Only slowness beyond the mean counts; a fast key earns no credit. With accuracy 0.9 and 300
    // ms against a mean of 200, the score is 10 + 0.5 * 25 = 22.5.
    const double slowness = mean > 0 ? std::max(0.0, (row.latencyMs - mean) / mean) : 0;
    row.score = (1 - row.accuracy) * 100 + slowness * 25;
  }
  std::stable_sort(rows.begin(), rows.end(), [](const WeakKey& a, const WeakKey& b) { return a.score > b.score; });
  return rows;
}

std::vector<char32_t> pickTrainingChars(const KeyStatsMap& stats, std::size_t count) {
  std::vector<char32_t> chars;
  for (const WeakKey& row : rankWeakKeys(stats)) {
    if (chars.size() == count) break;
    if (row.score > kTrainingScoreFloor) chars.push_back(row.ch);
  }
  return chars;
}

KeyStatsMap mergedKeyStats(const KeyStatsMap& mine, const KeyStatsMap& theirs) {
  KeyStatsMap out = mine;
  for (const auto& [ch, stats] : theirs.entries()) {
    const KeyStats* kept = out.find(ch);
    // The whole entry is replaced, never summed, so its counts and times stay together; on equal
    // presses `mine` stays.
    if (!kept || stats.presses() > kept->presses()) out.at(ch) = stats;
  }
  return out;
}

}  // namespace quillow
