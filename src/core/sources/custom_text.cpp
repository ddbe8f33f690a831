#include "sources/custom_text.hpp"

#include "text/unicode.hpp"

namespace quillow {

namespace {

std::u32string withoutCrLf(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    out += text[i];
  }
  return out;
}

// Applies `line` to every line-feed-separated line and joins the results again.
template <typename F>
std::u32string mapLines(const std::u32string& text, F line) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(U'\n', start);
    out += line(std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start));
    if (end == std::u32string::npos) break;
    out += U'\n';
    start = end + 1;
  }
  return out;
}

std::u32string trimEnd(std::u32string_view s) {
  std::size_t n = s.size();
  while (n && isWhiteSpace(s[n - 1])) --n;
  return std::u32string(s.substr(0, n));
}

std::u32string trim(std::u32string_view s) {
  std::size_t b = 0;
  while (b < s.size() && isWhiteSpace(s[b])) ++b;
  return trimEnd(s.substr(b));
}

std::u32string limitBlankLines(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (char32_t c : text) {
    run = c == U'\n' ? run + 1 : 0;
    if (run <= 2) out += c;
  }
  return out;
}

}  // namespace

std::u32string normalizeProse(std::u32string_view text) {
  const auto lines = mapLines(withoutCrLf(text), [](std::u32string_view line) {
    std::u32string out;
    bool inRun = false;
    for (char32_t c : line) {
      const bool blank = c == U' ' || c == U'\t';
      if (blank && inRun) continue;
      out += blank ? U' ' : c;
      inRun = blank;
    }
    return trimEnd(out);
  });
  return trim(limitBlankLines(lines));
}

std::u32string normalizeCode(std::u32string_view text) {
  std::u32string expanded;
  for (char32_t c : withoutCrLf(text)) {
    if (c == U'\t') expanded += U"    ";
    else expanded += c;
  }
  const auto lines = mapLines(expanded, [](std::u32string_view line) { return trimEnd(line); });
  return trim(limitBlankLines(lines));
}

}  // namespace quillow
