// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/file_text.hpp"

#include <algorithm>
#include <array>

namespace quillow {

namespace {

// Windows-1252 bytes 80-9F; 0 where the byte is unassigned.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

FileEncoding fileEncoding(std::string_view s) {
  bool invalid = false;
  std::size_t high = 0;
  std::size_t inRuns = 0;  // high bytes in runs of three or more
  std::size_t run = 0;
  const auto endRun = [&] {
    if (run >= 3) inRuns += run;
    run = 0;
  };
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      if (run) endRun();
      ++i;
      continue;
    }
    const Utf8Step step = decodeUtf8At(s, i);
    const bool encodedReplacement = step.length == 3 && s.substr(i, 3) == "\xEF\xBF\xBD";
    if (step.cp != 0xFFFD || encodedReplacement) return FileEncoding::Utf8;  // a real multi-byte sequence
    if (step.length > 1) return FileEncoding::Utf8;  // a cut-short one ("E2 82"): damaged UTF-8
    invalid = true;
    if (b < 0xA0 && kWindows1252High[b - 0x80] == 0) return FileEncoding::Utf8;
    ++high;
    ++run;
    ++i;
  }
  endRun();
  if (!invalid) return FileEncoding::Utf8;
  // Control bytes no text file holds: binary data, not a legacy text.
  if (std::any_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 && !(b >= 0x09 && b <= 0x0D) && b != 0x1B;
      }))
    return FileEncoding::Utf8;
  // Latin-script text has its accented letters among ASCII letters; whole words of high bytes are
  // another script.
  return inRuns * 2 <= high ? FileEncoding::Windows1252 : FileEncoding::Utf8;
}

char32_t windows1252Char(unsigned char b) {
  if (b < 0x80 || b >= 0xA0) return b;
  const char16_t cp = kWindows1252High[b - 0x80];
  return cp ? char32_t{cp} : char32_t{0xFFFD};
}

std::u32string decodeFileText(std::string_view s) {
  const FileEncoding encoding = fileEncoding(s);
  if (encoding == FileEncoding::Utf8) return fromUtf8(s);
  std::u32string out(s.size(), U'\0');
  for (std::size_t i = 0; i < s.size(); ++i) out[i] = windows1252Char(static_cast<unsigned char>(s[i]));
  return out;
}

}  // namespace quillow
