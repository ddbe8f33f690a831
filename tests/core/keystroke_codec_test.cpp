// SPDX-License-Identifier: GPL-3.0-or-later
// The packed form of a test's keystrokes: exact round trips, its size, and damaged bytes refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "formats/keystroke_codec.hpp"
#include "formats/record_checks.hpp"

namespace quillow {
namespace {

TEST(KeystrokeCodec, EveryKindOfKeystrokeComesBackExactly) {
  const std::u32string text = U"ab c\n𝄞é";
  const TestRecording recording{text,
                                {
                                    {0.0, 0, U'a', U'a', true},          // the first key, at once
                                    {120.5, 1, U'b', U'x', false},        // wrong
                                    {251.125, 1, U'b', U'b', true},       // the same place again
                                    {400.001, 3, U'c', U'c', true},       // a skipped position
                                    {399.5, 4, U'\n', U'\n', true},       // time running backwards
                                    {4'000'000.25, 5, U'𝄞', U'é', false}, // beyond the basic plane
                                    {4'000'100.0, 2, U' ', U' ', true},   // back to an earlier index
                                    {4'000'200.0, 7, 0, U'z', false},     // past the end
                                    {4'000'300.0, 6, U'q', U'q', true},   // expected not the text's
                                }};
  const auto back = unpackKeystrokes(packKeystrokes(recording), text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, recording.keystrokes);
  EXPECT_EQ(unpackKeystrokes(packKeystrokes({text, {}}), text), std::vector<Keystroke>{});
}

TEST(KeystrokeCodec, TimesKeepTheirMicroseconds) {
  const TestRecording recording{U"aa", {{1.0004, 0, U'a', U'a', true}, {2.0006, 1, U'a', U'a', true}}};
  const auto back = unpackKeystrokes(packKeystrokes(recording), recording.text);
  ASSERT_TRUE(back.has_value());
  EXPECT_DOUBLE_EQ((*back)[0].t, 1.0);
  EXPECT_DOUBLE_EQ((*back)[1].t, 2.001);
}

// A minute at 90 words a minute with a mistake every twenty keys.
TEST(KeystrokeCodec, AMinuteOfTypingPacksIntoAFewKilobytes) {
  TestRecording recording;
  for (int i = 0; i < 450; ++i) recording.text += char32_t(U'a' + i % 26);
  double t = 0;
  std::size_t index = 0;
  for (int i = 0; index < recording.text.size(); ++i) {
    t += 95.0 + (i * 37) % 80 + 0.137;
    const bool wrong = i % 20 == 19;
    recording.keystrokes.push_back({t, index, recording.text[index], wrong ? U'#' : recording.text[index], !wrong});
    if (!wrong) ++index;
  }
  const std::string packed = packKeystrokes(recording);
  EXPECT_LE(packed.size(), 1 + recording.keystrokes.size() * 5 + recording.keystrokes.size() / 20);
  EXPECT_LE(packed.size() + recording.text.size(), 6000u);
}

TEST(KeystrokeCodec, DamagedBytesAreRefused) {
  const std::u32string text = U"abc";
  const std::string good = packKeystrokes({text, {{10, 0, U'a', U'x', false}, {20, 0, U'a', U'a', true}}});
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"an unknown format", "\x07" + good.substr(1)},
      {"cut inside a keystroke", good.substr(0, good.size() - 1)},
      {"cut inside a varint", good.substr(0, 1) + "\x80"},
      {"unknown flags", good.substr(0, 1) + std::string("\x00\x00\x08", 3)},
      {"an index before the text", good.substr(0, 1) + std::string("\x00\x01\x01", 3)},
      {"a code point past Unicode", good.substr(0, 1) + std::string("\x00\x00\x02\xff\xff\xff\x7f", 7)},
      // zigzag(-2): a time before the test began.
      {"a negative time", good.substr(0, 1) + std::string("\x03\x00\x00", 3)},
      // Two deltas of 2^62 - 1 µs: the sum would have overflowed; it is far past a day.
      {"times summing past a day", good.substr(0, 1) + std::string("\xfe\xff\xff\xff\xff\xff\xff\xff\x7f\x00\x00", 11) +
                                       std::string("\xfe\xff\xff\xff\xff\xff\xff\xff\x7f\x00\x00", 11)},
      // An index delta of 2^63 - 1 from 0 and then one more: beyond what any index can be.
      {"an index past 2^63", good.substr(0, 1) + std::string("\x00\xfe\xff\xff\xff\xff\xff\xff\xff\xff\x01\x00", 12) +
                                 std::string("\x00\x02\x00", 3)},
  };
  for (const Case& c : cases) EXPECT_FALSE(unpackKeystrokes(c.bytes, text).has_value()) << c.name;
}

// Values no check lets through still pack and unpack without overflow; the first key's index far
// out and the next one back, a time at the end of the allowed range and one beyond it.
TEST(KeystrokeCodec, ExtremeValuesPackWithoutOverflowAndPlausibleOnesComeBack) {
  const std::u32string text = U"ab";
  const std::size_t farIndex = std::size_t(std::numeric_limits<std::int64_t>::max());
  const TestRecording extreme{text, {{0, farIndex, 0, U'x', false}, {1, 0, U'a', U'a', true}}};
  const auto back = unpackKeystrokes(packKeystrokes(extreme), text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)[0].index, farIndex);
  EXPECT_EQ((*back)[1].index, 0u);

  const TestRecording longest{text, {{0, 0, U'a', U'a', true}, {limits::kMaxDurationMs, 1, U'b', U'b', true}}};
  EXPECT_TRUE(isPlausibleRecording(longest));
  EXPECT_EQ(unpackKeystrokes(packKeystrokes(longest), text), longest.keystrokes);

  // Once a decoded time near 9.2e15 ms changed sign when packed again; no such time is accepted now.
  const TestRecording beyond{text, {{9.2e15, 0, U'a', U'a', true}}};
  EXPECT_FALSE(isPlausibleRecording(beyond));
  const auto packed = unpackKeystrokes(packKeystrokes(beyond), text);
  ASSERT_TRUE(packed.has_value());
  EXPECT_GE((*packed)[0].t, 0) << "packed as the end of the range, never as a negative time";
}

}  // namespace
}  // namespace quillow
