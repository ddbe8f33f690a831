// SPDX-License-Identifier: GPL-3.0-or-later
#include "metrics/metrics.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace quillow {

// Each figure is a single division of exact numbers, so a true half stays a half and rounds upward.
namespace {
constexpr long long kCharsPerWord = 5;
constexpr long long kMsPerMinute = 60'000;

// num / den to the nearest whole number, halves upward (num ≥ 0, den > 0).
int roundedRatio(long long num, long long den) { return static_cast<int>((2 * num + den) / (2 * den)); }

// A zero duration counts as one second.
int wordsPerMinute(long long chars, double durationMs) {
  if (durationMs == 0) return static_cast<int>(chars * 60 / kCharsPerWord);
  return roundHalfUp(static_cast<double>(chars * (kMsPerMinute / kCharsPerWord)) / durationMs);
}
}  // namespace

CharCounts compareChars(std::u32string_view target, std::u32string_view typed) {
  CharCounts c;
  const std::size_t common = std::min(target.size(), typed.size());
  for (std::size_t i = 0; i < common; ++i) (target[i] == typed[i] ? c.correct : c.incorrect)++;
  c.extra = static_cast<int>(typed.size() > target.size() ? typed.size() - target.size() : 0);
  c.missed = static_cast<int>(target.size() > typed.size() ? target.size() - typed.size() : 0);
  return c;
}

std::vector<TimelineSample> buildTimeline(const std::vector<Keystroke>& keystrokes, double durationMs) {
  const auto n = static_cast<std::size_t>(std::max(1.0, std::ceil(durationMs / 1000.0)));
  std::vector<TimelineSample> samples(n);
  std::vector<int> typedIn(n, 0), correctIn(n, 0);
  for (const Keystroke& k : keystrokes) {
    if (k.t < 0) continue;
    const auto second = static_cast<std::size_t>(k.t / 1000.0);
    if (second >= n) continue;
    ++typedIn[second];
    (k.correct ? correctIn[second] : samples[second].errors)++;
  }
  long long runningCorrect = 0;
  for (std::size_t d = 0; d < n; ++d) {
    runningCorrect += correctIn[d];
    samples[d].second = static_cast<int>(d + 1);
    samples[d].raw = static_cast<int>(typedIn[d] * 60 / kCharsPerWord);
    samples[d].wpm = roundedRatio(runningCorrect * 60 / kCharsPerWord, static_cast<long long>(d + 1));
  }
  return samples;
}

int consistencyOf(const std::vector<TimelineSample>& timeline) {
  // Over the k busy seconds s / m = √(k·Σr² − (Σr)²) / Σr, so round(100 − 100·s/m) is 100 − j for the least
  // j ≥ 0 with 200·√(k·Σr² − (Σr)²) ≤ (2j + 1)·Σr; squared, that compares whole numbers.
  __extension__ typedef __int128 Wide;
  Wide count = 0, sum = 0, squares = 0;
  for (const auto& s : timeline)
    if (s.raw > 0) ++count, sum += s.raw, squares += Wide{s.raw} * s.raw;
  if (count == 0) return 0;
  const Wide spread = 40'000 * (count * squares - sum * sum);
  for (int j = 0; j < 100; ++j) {
    const Wide bound = (2 * j + 1) * sum;
    if (spread <= bound * bound) return 100 - j;
  }
  return 0;
}

Metrics computeMetrics(std::u32string_view target, std::u32string_view typed,
                       const std::vector<Keystroke>& keystrokes, double durationMs) {
  Metrics m;
  m.durationMs = durationMs;
  m.chars = compareChars(target, typed);
  m.wpm = wordsPerMinute(m.chars.correct, durationMs);
  m.rawWpm = wordsPerMinute(static_cast<long long>(m.chars.correct) + m.chars.incorrect + m.chars.extra, durationMs);
  std::size_t accepted = 0;
  for (const Keystroke& k : keystrokes) {
    if (k.correct) {
      ++accepted;
    } else if (k.expected != 0) {
      m.errorsByChar.at(k.expected == U' ' ? std::string("space") : toUtf8(k.expected))++;
    }
  }
  m.accuracy = roundedRatio(static_cast<long long>(accepted) * 100,
                            static_cast<long long>(std::max<std::size_t>(1, keystrokes.size())));
  m.timeline = buildTimeline(keystrokes, durationMs);
  m.consistency = consistencyOf(m.timeline);
  return m;
}

bool isInvalidResult(double durationMs, std::size_t keystrokeCount, int wpm) {
  return durationMs < 2000 || keystrokeCount < 8 || wpm <= 0;
}

}  // namespace quillow
