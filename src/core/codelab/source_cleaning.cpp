// SPDX-License-Identifier: GPL-3.0-or-later
#include "codelab/source_cleaning.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "codelab/file_language.hpp"
#include "codelab/lexer_rules.hpp"
#include "codelab/source_lexer.hpp"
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
  for (std::size_t i = from; i <= to && i < lines.size(); ++i) {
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

// A block comment (or docstring) that opens the first non-blank line from `from`.
struct LeadingBlock {
  bool found = false;
  bool removable = false;  // not a docstring, or one that names a licence
  std::size_t open = 0;
  std::size_t end = 0;     // the line that closes it
  std::size_t after = 0;   // where on that line the text after the closer starts
};

LeadingBlock leadingBlock(const Lines& lines, std::size_t from, const CommentSyntax& syntax, bool nested) {
  const std::size_t open = firstNonBlank(lines, from);
  if (open == lines.size()) return {};
  for (const auto& pair : syntax.blockPairs) {
    const auto head = trimStart(lines[open]);
    if (!head.starts_with(pair.open)) continue;
    // The closer, after the opener on its own line; nested pairs count their depth.
    int depth = 1;
    const bool nests = nested && pair.open != pair.close;
    for (std::size_t line = open; line < lines.size(); ++line) {
      const std::size_t skip = line == open ? lines[open].size() - head.size() + pair.open.size() : 0;
      const auto text = lines[line];
      for (std::size_t at = skip; at < text.size();) {
        if (nests && text.substr(at).starts_with(pair.open)) {
          ++depth;
          at += pair.open.size();
        } else if (text.substr(at).starts_with(pair.close)) {
          at += pair.close.size();
          if (--depth == 0) {
            const bool removable = !isTripleQuote(pair) || mentionsLicence(lines, open, line);
            return {true, removable, open, line, at};
          }
        } else {
          ++at;
        }
      }
    }
    // never closed: try the next pair
  }
  return {};
}

// Index after a leading run of comment lines (blank lines inside or after it included) of at
// least `minLines` lines; `from` when there is none.
std::size_t leadingLineComments(const Lines& lines, std::size_t from, const CommentSyntax& syntax,
                                std::size_t minLines) {
  if (syntax.lineMarkers.empty()) return from;
  const std::size_t start = firstNonBlank(lines, from);
  std::size_t end = start;
  bool sawComment = false;
  while (end < lines.size()) {
    if (!lineMarker(lines[end], syntax).empty()) sawComment = true;
    else if (!(sawComment && isBlank(lines[end]))) break;
    ++end;
  }
  return sawComment && end - start >= minLines ? end : from;
}

// Leading block comments and runs of line comments, in any order, until neither is at the top. A
// block that closes before code keeps that code as the first line.
void removeLeadingComments(Lines& lines, const CommentSyntax& syntax, bool nested) {
  std::size_t from = 0;
  for (;;) {
    const LeadingBlock block = leadingBlock(lines, from, syntax, nested);
    if (block.found && block.removable) {
      const auto rest = trimStart(lines[block.end].substr(block.after));
      from = rest.empty() ? block.end + 1 : block.end;
      if (!rest.empty()) lines[block.end] = rest;
      continue;
    }
    const std::size_t run = leadingLineComments(lines, from, syntax, 2);
    if (run == from) break;
    from = run;
  }
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(from));
}

// A licence comment just below what stays at the top (a shebang line, or a docstring that closes
// at its line's end); true when one was removed.
bool removeLicenceBelowTop(Lines& lines, const CommentSyntax& syntax, bool nested) {
  const std::size_t top = firstNonBlank(lines, 0);
  if (top == lines.size()) return false;
  std::size_t below = top + 1;
  if (!trimStart(lines[top]).starts_with(U"#!")) {
    const LeadingBlock doc = leadingBlock(lines, top, syntax, nested);
    if (!doc.found || doc.removable || !trimStart(lines[doc.end].substr(doc.after)).empty()) return false;
    below = doc.end + 1;
  }
  const std::size_t start = firstNonBlank(lines, below);
  std::size_t end = leadingLineComments(lines, below, syntax, 1);
  if (end == below) {
    const LeadingBlock block = leadingBlock(lines, below, syntax, nested);
    if (!block.found || !trimStart(lines[block.end].substr(block.after)).empty()) return false;
    end = block.end + 1;
  }
  if (!mentionsLicence(lines, start, end - 1)) return false;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start), lines.begin() + static_cast<std::ptrdiff_t>(end));
  return true;
}

// The header: what removeLeadingComments takes, and licence comments below a kept shebang or
// docstring, until nothing more goes.
void removeHeader(Lines& lines, const CommentSyntax& syntax, bool nested) {
  do removeLeadingComments(lines, syntax, nested);
  while (removeLicenceBelowTop(lines, syntax, nested));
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

// A table's border or separator row ("|---|---|", "+====+====+"): content, not ornament.
bool isTableBorder(std::u32string_view line) {
  const auto text = trim(line);
  std::size_t cells = 0;
  bool separated = false;
  bool wide = false;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find_first_of(U"|+", at), text.size());
    const auto cell = text.substr(at, end - at);
    if (!cell.empty()) {
      if (cell.find_first_not_of(cell.front()) != std::u32string_view::npos || (cell.front() != U'-' && cell.front() != U'='))
        return false;
      ++cells;
      wide = wide || cell.size() >= 3;
    }
    if (end < text.size()) separated = true;
    at = end + 1;
  }
  return separated && cells > 0 && wide;
}

// A line the cleaning drops: an ornamental line comment or a ruler, outside strings and text
// blocks, that neither opens nor closes anything (so no other line changes its meaning).
bool isDecorativeLine(std::u32string_view line, LineStates states, const CommentSyntax& syntax) {
  if (states.start == LineState::Text || !states.same) return false;
  if (const auto marker = lineMarker(line, syntax); !marker.empty())
    return isDecorativeComment(trimStart(line).substr(marker.size()));
  return isRulerLine(line) && !(states.start == LineState::Code && isTableBorder(line));
}

// Line feed ends lines; a lone carriage return, control characters and other untypeable ones are
// dropped; a tab is four blanks, another Unicode space one.
std::u32string typeableLayout(std::u32string_view raw) {
  std::size_t tabs = 0;
  for (char32_t c : raw) tabs += c == U'\t';
  std::u32string out(raw.size() + 3 * tabs, U'\0');
  std::size_t n = 0;
  for (char32_t c : raw) {
    if ((c >= 0x20 && c < 0x7F) || c == U'\n') {
      out[n++] = c;
    } else if (c == U'\t') {
      for (int k = 0; k < 4; ++k) out[n++] = U' ';
    } else if (isOtherSpace(c)) {
      out[n++] = U' ';
    } else if (isTypeable(c)) {
      out[n++] = c;
    }
  }
  out.resize(n);
  return out;
}

Lines splitLines(std::u32string_view text) {
  Lines lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(U'\n', start);
    lines.push_back(text.substr(start, end == std::u32string::npos ? end : end - start));
    if (end == std::u32string::npos) break;
    start = end + 1;
  }
  return lines;
}

// `dropped` tells whether a decorative line was dropped: only then can a header comment have come
// to the top (a ruler between a comment and a blank line, or above a comment).
std::u32string cleanOnce(std::u32string_view text, std::string_view languageId, bool& dropped) {
  Lines lines = splitLines(text);
  const CommentSyntax& syntax = commentSyntax(languageId);
  removeHeader(lines, syntax, lexRules(languageId).nestedBlocks);
  const std::vector<LineStates> states = lexLines(lines, languageId);

  // Lines end-trimmed and joined; empty lines at the ends go and a run of them is one.
  std::u32string out;
  out.reserve(text.size());
  dropped = false;
  bool kept = false;
  bool emptyBefore = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (isDecorativeLine(lines[i], states[i], syntax)) {
      dropped = true;
      continue;
    }
    const auto line = trimEnd(lines[i]);
    if (line.empty()) {
      emptyBefore = kept;
      continue;
    }
    if (kept) out += emptyBefore ? U"\n\n" : U"\n";
    out += line;
    kept = true;
    emptyBefore = false;
  }
  return out;
}

bool hasHeader(std::u32string_view text, std::string_view languageId) {
  Lines lines = splitLines(text);
  const std::size_t before = lines.size();
  const std::u32string_view first = lines.front();
  removeHeader(lines, commentSyntax(languageId), lexRules(languageId).nestedBlocks);
  return lines.size() != before || lines.empty() || lines.front() != first;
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
  bool dropped = false;
  std::u32string text = cleanOnce(typeableLayout(raw), languageId, dropped);
  // Dropped ruler lines can bring a header comment to the top: clean until nothing is left to take.
  while (dropped && !text.empty() && hasHeader(text, languageId)) text = cleanOnce(text, languageId, dropped);
  return text;
}

}  // namespace quillow
