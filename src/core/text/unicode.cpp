// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/unicode.hpp"

namespace quillow {

// Each maximal subpart of an ill-formed sequence is one U+FFFD (the WHATWG decoder's rule): "E2 82"
// followed by "A" is one replacement and "A"; a byte that cannot start a sequence is one on its own.
Utf8Step decodeUtf8At(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  int need = 0;
  char32_t cp = 0;
  // Bounds for the second byte alone. The branches below narrow them after four lead bytes: E0
  // needs A0 and up and F0 needs 90 and up (lower would be an overlong form), ED stops at 9F
  // (higher would be a surrogate), F4 stops at 8F (higher would pass U+10FFFF).
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms of ASCII. The mask keeps
  // the lead byte's payload bits.
  if (b0 >= 0xC2 && b0 <= 0xDF) { need = 1; cp = b0 & 0x1F; }
  else if (b0 >= 0xE0 && b0 <= 0xEF) { need = 2; cp = b0 & 0x0F; lo = b0 == 0xE0 ? 0xA0 : 0x80; hi = b0 == 0xED ? 0x9F : 0xBF; }
  else if (b0 >= 0xF0 && b0 <= 0xF4) { need = 3; cp = b0 & 0x07; lo = b0 == 0xF0 ? 0x90 : 0x80; hi = b0 == 0xF4 ? 0x8F : 0xBF; }
  else return {0xFFFD, 1};
  std::size_t j = i + 1;
  for (int k = 0; k < need; ++k, ++j) {
    // Text cut short inside a sequence: the length covers the bytes accepted so far, so "E2 82" at
    // the end gives one U+FFFD of length 2.
    if (j >= s.size()) return {0xFFFD, static_cast<int>(j - i)};
    const auto b = static_cast<unsigned char>(s[j]);
    // The offending byte is not counted, so the next step decodes it afresh. The length is still
    // at least 1, which keeps callers' loops moving.
    if (b < lo || b > hi) return {0xFFFD, static_cast<int>(j - i)};
    lo = 0x80;
    hi = 0xBF;
    // Six payload bits a byte: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, static_cast<int>(j - i)};
}

std::u32string fromUtf8(std::string_view s) {
  // Each step consumes at least one byte and writes one code point, so the byte count is always
  // room enough.
  std::u32string out(s.size(), U'\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
      out[n++] = b0;
      ++i;
      continue;
    }
    const Utf8Step step = decodeUtf8At(s, i);
    out[n++] = step.cp;
    i += static_cast<std::size_t>(step.length);
  }
  out.resize(n);
  return out;
}

// Surrogates and values above U+10FFFF are replaced first, so what is appended is well-formed
// UTF-8 for whatever value comes in.
static void appendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  // Exact for ASCII; other text makes the string grow as it is filled.
  out.reserve(text.size());
  for (char32_t cp : text) appendUtf8(out, cp);
  return out;
}

std::string toUtf8(char32_t ch) {
  std::string out;
  appendUtf8(out, ch);
  return out;
}

bool isWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

char32_t toLower(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;            // Latin-1
  // Has to come before the pair rule, which would turn 0x130 into 0x131, the dotless i.
  if (c == 0x130) return U'i';                                          // İ
  // Here capitals are even and their small letters odd, so setting the low bit leaves a small
  // letter as it is. The range stops before 0x138, which has no partner and flips the parity: from
  // 0x139 on capitals are odd, as in 0x139 to 0x13A.
  if (c >= 0x100 && c <= 0x137) return c | 1;                           // Latin Extended-A, pairs
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
  if (c >= 0x218 && c <= 0x21B) return c | 1;                           // Ș Ț
  // 0x3A2 is unassigned; it is the gap opposite the final sigma, 0x3C2.
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;            // Greek
  if (c == 0x386) return 0x3AC;                                         // Greek with tonos
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;                          // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c == 0x490) return 0x491;                                         // Ґ
  return c;
}

char32_t toUpper(char32_t c) {
  if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // Its capital lies outside Latin-1; subtracting 32 would give 0xDF, the sharp s.
  if (c == 0xFF) return 0x178;
  // Before the pair rule, which would clear the low bit and give 0x130, the dotted capital.
  if (c == 0x131) return U'I';                                          // ı
  if (c >= 0x100 && c <= 0x137) return c & ~char32_t{1};
  if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
  if (c >= 0x14A && c <= 0x177) return c & ~char32_t{1};
  if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c : c - 1;
  if (c >= 0x218 && c <= 0x21B) return c & ~char32_t{1};
  // Before the Greek range, which would give the unassigned 0x3A2. Both small sigmas share this
  // capital, and toLower turns it into 0x3C3, so a final sigma does not survive the round trip.
  if (c == 0x3C2) return 0x3A3;                                         // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 32;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c == 0x491) return 0x490;
  return c;
}

bool isTypeable(char32_t c) {
  if (c < 0x20) return c == U'\n';
  if (c < 0x7F) return true;
  if (c <= 0x9F) return false;                                  // DEL and the C1 controls
  if (c == 0xAD || c == 0x061C || c == 0x180E) return false;    // soft hyphen, invisible marks
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F)) return false;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c >= 0xE000 && c <= 0xF8FF) return false;                 // private use
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;                 // non-characters
  if (c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFD)) return false;
  // The last two code points of every plane are non-characters; the mask looks at the low 16 bits
  // only, so 0x1FFFE is caught like 0xFFFE.
  if ((c & 0xFFFE) == 0xFFFE) return false;
  if (c >= 0xE0000) return false;                               // tags, variation selectors 17+, private planes
  return c <= 0x10FFFF;
}

bool isUnicodeWhiteSpace(char32_t c) {
  switch (c) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20: case 0x85: case 0xA0:
    case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace quillow
