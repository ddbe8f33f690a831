// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/record_checks.hpp"

#include <cmath>

#include "settings/modes.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// Judges whether the figures of a test, key or parked session are ones real typing can leave,
// answering yes or no and changing nothing. The larger checks are built from the smaller ones: a
// stored test is its result plus its recording, and a parked session is judged as a recording of
// its target, then by its result. A check stops at the first figure out of range. Both `within`
// overloads include their ends, and the floating one refuses NaN and infinity. Callers widen an
// int to 64 bits first, because three plain ints would be ambiguous between the two.
bool within(double v, double low, double high) { return std::isfinite(v) && v >= low && v <= high; }
bool within(std::int64_t v, std::int64_t low, std::int64_t high) { return v >= low && v <= high; }

bool isCodePoint(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// The speed `chars` characters give over `durationMs`, as the metrics reckon it (a zero duration
// counts as a second), plus one for rounding.
double speedBound(double chars, double durationMs) {
  // 50 characters in 30,000 ms give 50 * 12,000 / 30,000 = 20, so the bound is 21.
  return (durationMs <= 0 ? chars * 12 : chars * 12'000 / durationMs) + 1;
}

bool isPlausibleSpeed(int wpm, double chars, double durationMs) {
  // Up to kMaxWpm the counts are not consulted. Above it they must carry the speed: 10 characters
  // in 50 ms allow up to 2,401, so a very short burst may pass 1,000.
  return wpm >= 0 && (wpm <= limits::kMaxWpm || wpm <= speedBound(chars, durationMs));
}

// Encoding the decoded name again must give the same bytes, so a name whose bytes do not survive
// the round trip is refused even when it decodes to one character.
bool isErrorKey(const std::string& name) {
  if (name == "space") return true;
  const std::u32string chars = fromUtf8(name);
  return chars.size() == 1 && toUtf8(chars) == name;
}

}  // namespace

bool isPlausibleResult(const TestResult& r, std::int64_t latestMs) {
  using namespace limits;
  if (!within(r.timestamp, kEarliestMs, latestMs) || !modeFromId(r.mode)) return false;
  if (!within(r.durationMs, 0.0, kMaxDurationMs)) return false;
  for (int n : {r.chars.correct, r.chars.incorrect, r.chars.extra, r.chars.missed})
    if (!within(std::int64_t{n}, 0, kMaxChars)) return false;
  const double typed = double(r.chars.correct) + r.chars.incorrect + r.chars.extra;
  // Net speed is held against the correct characters, raw speed against everything typed; missed
  // characters count for neither.
  if (!isPlausibleSpeed(r.wpm, r.chars.correct, r.durationMs) || !isPlausibleSpeed(r.rawWpm, typed, r.durationMs))
    return false;
  if (!within(std::int64_t{r.accuracy}, 0, 100) || !within(std::int64_t{r.consistency}, 0, 100)) return false;
  // One sample per begun second of the test, numbered from 1.
  if (r.timeline.size() > std::size_t(std::ceil(r.durationMs / 1000)) + 1) return false;
  for (const TimelineSample& s : r.timeline)
    for (int n : {s.second, s.raw, s.wpm, s.errors})
      if (!within(std::int64_t{n}, 0, kMaxFigure)) return false;
  if (r.errorsByChar.size() > kMaxDistinctChars) return false;
  for (const auto& [name, count] : r.errorsByChar.entries())
    if (!isErrorKey(name) || !within(std::int64_t{count}, 0, kMaxFigure)) return false;
  return true;
}

bool isPlausibleRecording(const TestRecording& rec) {
  using namespace limits;
  if (rec.text.size() > std::size_t(kMaxChars) || rec.keystrokes.size() > kMaxKeystrokes) return false;
  // Starting from 0 also refuses a negative first time. Equal neighbouring times pass.
  double previous = 0;
  for (const Keystroke& k : rec.keystrokes) {
    if (!within(k.t, previous, kMaxDurationMs)) return false;
    previous = k.t;
    // An index may lie past the text, for keys typed after its end, but not without limit.
    if (k.index > rec.text.size() + std::size_t(kMaxChars) || !isCodePoint(k.typed)) return false;
    const char32_t expected = k.index < rec.text.size() ? rec.text[k.index] : 0;
    // Past the end the expected character must be 0 and the key cannot be correct: with a text of
    // 2, index 2 is such a key. The rule runs one way, so a matching key marked wrong still
    // passes.
    if (k.expected != expected || (k.correct && (expected == 0 || k.typed != expected))) return false;
  }
  if (!rec.corrections) return true;
  if (rec.corrections->size() > kMaxKeystrokes) return false;
  // Deletions are a list of their own, so their clock starts again from 0.
  previous = 0;
  for (const Correction& c : *rec.corrections) {
    if (!within(c.t, previous, kMaxDurationMs) || !within(std::int64_t{c.removed}, 1, kMaxChars)) return false;
    previous = c.t;
  }
  return true;
}

bool isPlausibleTest(const StoredTest& test, std::int64_t latestMs) {
  return isPlausibleResult(test.result, latestMs) && (!test.recording || isPlausibleRecording(*test.recording));
}

bool isPlausibleKeyStats(const KeyStats& k) {
  using namespace limits;
  // Hits bound the samples and samples bound the time: 3 samples allow at most 6,000 ms, and none
  // allow only 0.
  return isCodePoint(k.ch) && within(std::int64_t{k.hits}, 0, kMaxKeyPresses) &&
         within(std::int64_t{k.misses}, 0, kMaxKeyPresses) && within(std::int64_t{k.samples}, 0, k.hits) &&
         within(k.totalTimeMs, 0.0, double(k.samples) * kMaxKeyLatencyMs);
}

bool isPlausibleSnapshot(const SessionSnapshot& snap) {
  // An unknown stored mode never becomes a snapshot: its reader leaves it out.
  if (snap.target.size() > std::size_t(limits::kMaxChars)) return false;
  if (!isPlausibleRecording(TestRecording{snap.target, snap.keystrokes})) return false;
  return !snap.result || isPlausibleResult(*snap.result);
}

}  // namespace quillow
