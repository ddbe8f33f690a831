// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/keystroke_codec.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "formats/record_checks.hpp"

namespace quillow {

namespace {

// Layout: a format byte, then per keystroke
//   varint  zigzag(microseconds since the previous keystroke)
//   varint  zigzag(index - (previous index + 1))
//   byte    flags: correct, typed given, expected given
//   varint  typed code point       when it is not the expected character
//   varint  expected code point    when it is not the text's character at index (0 past the end)
constexpr unsigned char kFormat = 1;
constexpr unsigned char kCorrect = 1, kTypedGiven = 2, kExpectedGiven = 4;
// Times beyond a day of typing are not a test's; within it a time survives the round trip exactly.
constexpr std::int64_t kMaxMicros = std::int64_t(limits::kMaxDurationMs) * 1000;

// Differences and sums wrap modulo 2^64 (defined for unsigned), so any pair of values packs and
// unpacks to itself; what the values may be is checked where they are read.
std::int64_t wrappingDifference(std::uint64_t a, std::uint64_t b) { return std::int64_t(a - b); }
std::uint64_t wrappingSum(std::uint64_t a, std::int64_t b) { return a + std::uint64_t(b); }

// Whole microseconds; a time that is not finite or lies outside a test's range packs as 0 or the
// nearest end of it, which no accepted recording has.
std::int64_t microsOf(double ms) {
  if (!(ms > 0)) return 0;
  if (ms >= limits::kMaxDurationMs) return kMaxMicros;
  return std::int64_t(std::llround(ms * 1000.0));
}

std::uint64_t zigzag(std::int64_t v) { return (std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63); }
std::int64_t unzigzag(std::uint64_t u) { return std::int64_t(u >> 1) ^ -std::int64_t(u & 1); }

void putVarint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out.push_back(char((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(char(v));
}

struct Reader {
  std::string_view in;
  std::size_t at = 0;
  bool failed = false;

  bool done() const { return at >= in.size(); }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (at >= in.size()) break;
      const auto byte = static_cast<unsigned char>(in[at++]);
      v |= std::uint64_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return v;
    }
    failed = true;
    return 0;
  }
  unsigned char byte() {
    if (at >= in.size()) {
      failed = true;
      return 0;
    }
    return static_cast<unsigned char>(in[at++]);
  }
};

char32_t textAt(const std::u32string& text, std::size_t index) { return index < text.size() ? text[index] : 0; }

}  // namespace

double keptKeystrokeTime(double ms) { return std::round(ms * 1000.0) / 1000.0; }

std::string packKeystrokes(const TestRecording& recording) {
  std::string out;
  out.reserve(1 + recording.keystrokes.size() * 5);
  out.push_back(char(kFormat));
  std::uint64_t previousMicros = 0;
  std::uint64_t nextIndex = 0;
  for (const Keystroke& k : recording.keystrokes) {
    const auto micros = std::uint64_t(microsOf(k.t));
    putVarint(out, zigzag(wrappingDifference(micros, previousMicros)));
    putVarint(out, zigzag(wrappingDifference(k.index, nextIndex)));
    const bool expectedGiven = k.expected != textAt(recording.text, k.index);
    const bool typedGiven = k.typed != k.expected;
    out.push_back(char((k.correct ? kCorrect : 0) | (typedGiven ? kTypedGiven : 0) |
                       (expectedGiven ? kExpectedGiven : 0)));
    if (typedGiven) putVarint(out, k.typed);
    if (expectedGiven) putVarint(out, k.expected);
    previousMicros = micros;
    nextIndex = std::uint64_t(k.index) + 1;
  }
  return out;
}

std::optional<std::vector<Keystroke>> unpackKeystrokes(std::string_view bytes, const std::u32string& text) {
  Reader in{bytes};
  if (in.byte() != kFormat) return std::nullopt;
  std::vector<Keystroke> keys;
  keys.reserve(bytes.size() / 4);
  std::uint64_t micros = 0;
  std::uint64_t nextIndex = 0;
  while (!in.done()) {
    micros = wrappingSum(micros, unzigzag(in.varint()));
    const std::uint64_t index = wrappingSum(nextIndex, unzigzag(in.varint()));
    nextIndex = index + 1;
    const unsigned char flags = in.byte();
    if (in.failed || micros > std::uint64_t(kMaxMicros) || index > std::uint64_t(std::numeric_limits<std::int64_t>::max()) ||
        flags > (kCorrect | kTypedGiven | kExpectedGiven))
      return std::nullopt;
    const std::uint64_t typedCode = flags & kTypedGiven ? in.varint() : 0;
    const std::uint64_t expected = flags & kExpectedGiven ? in.varint() : textAt(text, std::size_t(index));
    const std::uint64_t typed = flags & kTypedGiven ? typedCode : expected;
    if (in.failed || typed > 0x10FFFF || expected > 0x10FFFF) return std::nullopt;
    Keystroke k;
    k.t = double(std::int64_t(micros)) / 1000.0;
    k.index = std::size_t(index);
    k.expected = char32_t(expected);
    k.typed = char32_t(typed);
    k.correct = flags & kCorrect;
    keys.push_back(k);
  }
  return keys;
}

}  // namespace quillow
