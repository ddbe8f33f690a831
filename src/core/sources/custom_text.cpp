// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/custom_text.hpp"

#include "text/lines.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// Applies `line` to every line-feed-separated line and joins the results again.
template <typename F>
std::u32string mapLines(const std::u32string& text, F line) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t start = 0;
  // The search also runs after the last line feed, so "a\n" gives the lines "a" and "" and the
  // number of line feeds is kept.
  while (true) {
    const std::size_t end = text.find(U'\n', start);
    out += line(std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start));
    if (end == std::u32string::npos) break;
    out += U'\n';
    start = end + 1;
  }
  return out;
}

}  // namespace

std::u32string normalizeProse(std::u32string_view text) {
  const auto lines = mapLines(withoutCrLf(text), [](std::u32string_view line) {
    std::u32string out;
    bool inRun = false;
    for (char32_t c : line) {
      // Blanks and tabs form one run together: a blank, a tab and a blank between two words come
      // out as a single blank.
      const bool blank = c == U' ' || c == U'\t';
      if (blank && inRun) continue;
      out += blank ? U' ' : c;
      inRun = blank;
    }
    return std::u32string(trimEnd(out));
  });
  // Blank lines are limited after the per-line pass, because a line of mere blanks is empty only
  // by then.
  return std::u32string(trim(limitBlankLines(lines)));
}

std::u32string normalizeCode(std::u32string_view text) {
  // Runs of blanks inside a line stay, unlike in prose, since indentation and alignment matter in
  // code.
  const auto lines = mapLines(expandCodeLayout(text), [](std::u32string_view line) { return trimEnd(line); });
  return std::u32string(trim(limitBlankLines(lines)));
}

}  // namespace quillow
