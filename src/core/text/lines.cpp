// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lines.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace quillow {

// Rewrites line ends, tabs, runs of line feeds and edges of code point text, and counts its words
// and lines. The rewriting functions allocate for the largest possible result once, fill it
// through index n and cut it to n at the end. The trims copy nothing: they return views into the
// caller's text, which has to outlive them.
std::u32string withoutCrLf(std::u32string_view text) {
  std::u32string out(text.size(), U'\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')) out[n++] = text[i];
  out.resize(n);
  return out;
}

std::u32string expandCodeLayout(std::u32string_view text) {
  std::size_t tabs = 0;
  for (char32_t c : text) tabs += c == U'\t';
  // A tab grows from one character to four, hence three extra for each; dropped carriage returns
  // only leave slack for the resize.
  std::u32string out(text.size() + 3 * tabs, U'\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    if (c == U'\t') {
      for (int k = 0; k < 4; ++k) out[n++] = U' ';
    } else {
      out[n++] = c;
    }
  }
  out.resize(n);
  return out;
}

std::u32string_view trimStart(std::u32string_view s) {
  std::size_t b = 0;
  while (b < s.size() && isWhiteSpace(s[b])) ++b;
  return s.substr(b);
}

std::u32string_view trimEnd(std::u32string_view s) {
  std::size_t n = s.size();
  while (n && isWhiteSpace(s[n - 1])) --n;
  return s.substr(0, n);
}

std::u32string_view trim(std::u32string_view s) { return trimEnd(trimStart(s)); }

std::u32string limitBlankLines(std::u32string_view text) {
  std::u32string out(text.size(), U'\0');
  std::size_t n = 0;
  std::size_t run = 0;
  for (char32_t c : text) {
    // Any other character ends the run, even a blank: "\n \n\n" stays whole, while "\n\n\n\n"
    // becomes "\n\n".
    run = c == U'\n' ? run + 1 : 0;
    if (run <= 2) out[n++] = c;
  }
  out.resize(n);
  return out;
}

int wordCount(std::u32string_view text) {
  int words = 0;
  bool inWord = false;
  for (char32_t c : text) {
    const bool blank = isWhiteSpace(c);
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

int lineCount(std::u32string_view text) {
  return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), U'\n'));
}

}  // namespace quillow
