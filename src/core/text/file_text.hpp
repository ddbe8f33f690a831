// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project file's bytes as text, one rule for reading it and for counting it.
//
// UTF-8 is the rule: each maximal invalid subsequence becomes one U+FFFD. A file that is not
// valid UTF-8, holds no valid or cut-short multi-byte sequence and whose other bytes read as a
// Latin-script text (accented letters among ASCII ones, none of Windows-1252's five unassigned
// bytes, and no control byte a text does not hold) was written in a legacy single-byte encoding: it is read as Windows-1252 (Latin-1 with
// the typographic characters of 80-9F), so "caf\xE9" is "café". Anything else (a non-Latin legacy
// encoding such as KOI8-R, a damaged UTF-8 file, binary data) keeps its U+FFFD characters, which
// the cleaning for typing drops as untypeable.
#include <string>
#include <string_view>

#include "text/unicode.hpp"

namespace quillow {

enum class FileEncoding : unsigned char { Utf8, Windows1252 };

FileEncoding fileEncoding(std::string_view bytes);

// A byte of Windows-1252 as a code point (U+FFFD for the five unassigned ones).
char32_t windows1252Char(unsigned char byte);

// The character at byte `at` and its length in bytes.
inline Utf8Step decodeFileCharAt(std::string_view bytes, std::size_t at, FileEncoding encoding) {
  const auto b = static_cast<unsigned char>(bytes[at]);
  if (b < 0x80) return {b, 1};
  if (encoding == FileEncoding::Utf8) return decodeUtf8At(bytes, at);
  return {windows1252Char(b), 1};
}

std::u32string decodeFileText(std::string_view bytes);

}  // namespace quillow
