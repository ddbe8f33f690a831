// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each line of a source file begins and ends: in code, inside a comment, or inside a string
// or text block (multi-line and raw strings, heredocs, docstrings, fenced blocks, data sections).
// A light lexer per language family; the cleaning leaves every line that touches text alone.
#include <string_view>
#include <vector>

namespace quillow {

enum class LineState : unsigned char { Code, Comment, Text };

struct LineStates {
  LineState start = LineState::Code;
  LineState end = LineState::Code;
  bool same = true;  // the lexer ends the line exactly as it began it (same nesting, same delimiter)
};

// One entry per line; `lines` hold no line feeds and are lexed without trailing white space.
std::vector<LineStates> lexLines(const std::vector<std::u32string_view>& lines, std::string_view languageId);

}  // namespace quillow
