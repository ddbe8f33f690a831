// The packed form of a test's keystrokes: exact round trips, its size, and damaged bytes refused.
#include <gtest/gtest.h>

#include "formats/keystroke_codec.hpp"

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
  };
  for (const Case& c : cases) EXPECT_FALSE(unpackKeystrokes(c.bytes, text).has_value()) << c.name;
}

}  // namespace
}  // namespace quillow
