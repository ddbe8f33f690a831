#include "text/lines.hpp"

#include "text/unicode.hpp"

namespace quillow {

std::u32string withoutCrLf(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
    out += text[i];
  }
  return out;
}

std::u32string expandCodeLayout(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t c : withoutCrLf(text)) {
    if (c == U'\t') out += U"    ";
    else out += c;
  }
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
  std::u32string out;
  out.reserve(text.size());
  std::size_t run = 0;
  for (char32_t c : text) {
    run = c == U'\n' ? run + 1 : 0;
    if (run <= 2) out += c;
  }
  return out;
}

}  // namespace quillow
