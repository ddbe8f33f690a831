#include "codelab/source_cleaning.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "codelab/languages.hpp"
#include "text/lines.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

using Lines = std::vector<std::u32string_view>;

constexpr std::array<std::u32string_view, 5> kLicenceWords{
    U"copyright", U"license", U"@author", U"permission is hereby", U"all rights reserved"};
constexpr std::u32string_view kRulerChars = U"=*#~_+-\\/|<>";

bool isBlank(std::u32string_view line) { return trimStart(line).empty(); }

// The marker a line comment starts with after its leading white space; empty when none.
std::u32string_view lineMarker(std::u32string_view line, const CommentSyntax& syntax) {
  const auto text = trimStart(line);
  for (auto marker : syntax.lineMarkers)
    if (text.starts_with(marker)) return marker;
  return {};
}

bool isTripleQuote(const BlockCommentPair& pair) { return pair.open == U"\"\"\"" || pair.open == U"'''"; }

bool mentionsLicence(const Lines& lines, std::size_t from, std::size_t to) {
  std::u32string text;
  for (std::size_t i = from; i <= to; ++i) {
    for (char32_t c : lines[i]) text += toLower(c);
    text += U'\n';
  }
  return std::any_of(kLicenceWords.begin(), kLicenceWords.end(),
                     [&](std::u32string_view word) { return text.find(word) != std::u32string::npos; });
}

std::size_t firstNonBlank(const Lines& lines, std::size_t from) {
  while (from < lines.size() && isBlank(lines[from])) ++from;
  return from;
}

// Index of the first line after a removed leading block comment, or `from` when none is removed.
std::size_t skipLeadingBlock(const Lines& lines, std::size_t from, const CommentSyntax& syntax) {
  for (const auto& pair : syntax.blockPairs) {
    const std::size_t open = firstNonBlank(lines, from);
    if (open == lines.size()) return from;
    const auto head = trimStart(lines[open]);
    if (!head.starts_with(pair.open)) continue;
    std::size_t end = open;
    if (head.substr(pair.open.size()).find(pair.close) == std::u32string_view::npos) {
      end = open + 1;
      while (end < lines.size() && lines[end].find(pair.close) == std::u32string_view::npos) ++end;
      if (end == lines.size()) continue;
    }
    if (!isTripleQuote(pair) || mentionsLicence(lines, open, end)) return end + 1;
  }
  return from;
}

// Index after a leading run of comment lines (blank lines inside or after it included) of at
// least two lines; `from` when there is none.
std::size_t skipLeadingLineComments(const Lines& lines, std::size_t from, const CommentSyntax& syntax) {
  if (syntax.lineMarkers.empty()) return from;
  const std::size_t start = firstNonBlank(lines, from);
  std::size_t end = start;
  bool sawComment = false;
  while (end < lines.size()) {
    if (!lineMarker(lines[end], syntax).empty()) sawComment = true;
    else if (!(sawComment && isBlank(lines[end]))) break;
    ++end;
  }
  return sawComment && end - start >= 2 ? end : from;
}

bool isRulerLine(std::u32string_view line) {
  auto text = trim(line);
  if (text.starts_with(U'*')) {
    text.remove_prefix(1);
    if (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
  }
  return text.size() >= 6 &&
         std::all_of(text.begin(), text.end(), [](char32_t c) { return kRulerChars.find(c) != std::u32string_view::npos; });
}

bool isDecorativeLine(std::u32string_view line, const CommentSyntax& syntax) {
  if (const auto marker = lineMarker(line, syntax); !marker.empty())
    return isDecorativeComment(trimStart(line).substr(marker.size()));
  return isRulerLine(line);
}

}  // namespace

bool isDecorativeComment(std::u32string_view comment) {
  const auto text = trim(comment);
  if (text.size() < 5) return false;
  std::size_t alnum = 0;
  for (char32_t c : text) {
    if (c >= 0x2500 && c <= 0x25FF) return true;
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) ++alnum;
  }
  if (alnum * 100 < text.size() * 28) return true;
  std::size_t visible = 0;
  char32_t first = 0;
  for (char32_t c : text) {
    if (isWhiteSpace(c)) continue;
    if (visible++ == 0) first = c;
    else if (c != first) return false;
  }
  return visible >= 5;
}

std::u32string cleanSource(std::u32string_view raw, std::string_view languageId) {
  // A byte-order mark is not part of the text and cannot be typed.
  if (raw.starts_with(U'\uFEFF')) raw.remove_prefix(1);
  const std::u32string text = expandCodeLayout(raw);
  Lines lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(U'\n', start);
    lines.push_back(std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start));
    if (end == std::u32string::npos) break;
    start = end + 1;
  }

  const CommentSyntax& syntax = commentSyntax(languageId);
  std::size_t from = skipLeadingBlock(lines, 0, syntax);
  from = skipLeadingLineComments(lines, from, syntax);

  std::u32string joined;
  joined.reserve(text.size());
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (isDecorativeLine(lines[i], syntax)) continue;
    joined += trimEnd(lines[i]);
    joined += U'\n';
  }
  std::u32string out = limitBlankLines(joined);
  const std::size_t b = out.find_first_not_of(U'\n');
  if (b == std::u32string::npos) return {};
  const std::size_t e = out.find_last_not_of(U'\n');
  out.erase(e + 1);
  out.erase(0, b);
  return out;
}

}  // namespace quillow
