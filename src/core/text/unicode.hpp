// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between UTF-8 and code points, and the character classes the core needs.
#include <string>
#include <string_view>

namespace quillow {

// Decodes UTF-8; each maximal invalid subsequence becomes one U+FFFD (as the WHATWG decoder does).
std::u32string fromUtf8(std::string_view utf8);
// The code point that starts at byte `at` of UTF-8 and its length in bytes; an invalid sequence
// gives U+FFFD and the length of its maximal subpart (fromUtf8's rule, one step at a time).
struct Utf8Step {
  char32_t cp;
  int length;
};
Utf8Step decodeUtf8At(std::string_view utf8, std::size_t at);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(char32_t ch);

// White space as JavaScript's \s knows it (ASCII blanks, line breaks, NBSP, the Unicode spaces).
bool isWhiteSpace(char32_t ch);
// The Unicode White_Space property (no U+FEFF; U+0085 included).
bool isUnicodeWhiteSpace(char32_t ch);
// A character some key or key sequence produces: not a control character (line feed excepted),
// an invisible format mark, a private-use or non-character, U+FEFF or U+FFFD.
bool isTypeable(char32_t ch);
// Unicode spaces other than the blank (no-break, en, em, thin, ideographic …): shown and typed as
// a blank.
inline bool isOtherSpace(char32_t ch) {
  return ch == 0xA0 || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x202F || ch == 0x205F || ch == 0x3000 || ch == 0x1680;
}
// A blank or a line break: the separators of typed words.
inline bool isBlankOrBreak(char32_t ch) { return ch == U' ' || ch == U'\n'; }

// Simple case mappings for the scripts a keyboard layout produces (Latin, Greek, Cyrillic).
char32_t toLower(char32_t ch);
char32_t toUpper(char32_t ch);

}  // namespace quillow
