#include "metrics/metrics.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace quillow {

namespace {
constexpr double kCharsPerWord = 5.0;

double minutesOf(double durationMs) { return durationMs == 0 ? 1.0 / 60.0 : durationMs / 60000.0; }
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
    const double minutes = static_cast<double>(d + 1) / 60.0;
    samples[d].second = static_cast<int>(d + 1);
    samples[d].raw = roundHalfUp(typedIn[d] * 60.0 / kCharsPerWord);
    samples[d].wpm = roundHalfUp(static_cast<double>(runningCorrect) / kCharsPerWord / minutes);
  }
  return samples;
}

int consistencyOf(const std::vector<TimelineSample>& timeline) {
  double sum = 0;
  int count = 0;
  for (const auto& s : timeline)
    if (s.raw > 0) sum += s.raw, ++count;
  if (count == 0) return 0;
  if (count == 1) return 100;
  const double mean = sum / count;
  double squares = 0;
  for (const auto& s : timeline)
    if (s.raw > 0) squares += (s.raw - mean) * (s.raw - mean);
  const double deviation = std::sqrt(squares / count);
  return std::clamp(roundHalfUp((1.0 - deviation / mean) * 100.0), 0, 100);
}

Metrics computeMetrics(std::u32string_view target, std::u32string_view typed,
                       const std::vector<Keystroke>& keystrokes, double durationMs) {
  Metrics m;
  m.durationMs = durationMs;
  m.chars = compareChars(target, typed);
  const double minutes = minutesOf(durationMs);
  m.wpm = roundHalfUp(m.chars.correct / kCharsPerWord / minutes);
  m.rawWpm = roundHalfUp((m.chars.correct + m.chars.incorrect + m.chars.extra) / kCharsPerWord / minutes);
  std::size_t accepted = 0;
  for (const Keystroke& k : keystrokes) {
    if (k.correct) {
      ++accepted;
    } else if (k.expected != 0) {
      m.errorsByChar.at(k.expected == U' ' ? std::string("space") : toUtf8(k.expected))++;
    }
  }
  m.accuracy = roundHalfUp(static_cast<double>(accepted) /
                           static_cast<double>(std::max<std::size_t>(1, keystrokes.size())) * 100.0);
  m.timeline = buildTimeline(keystrokes, durationMs);
  m.consistency = consistencyOf(m.timeline);
  return m;
}

bool isInvalidResult(double durationMs, std::size_t keystrokeCount, int wpm) {
  return durationMs < 2000 || keystrokeCount < 8 || wpm <= 0;
}

}  // namespace quillow
