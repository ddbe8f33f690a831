// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Line-level pieces shared by the clean-ups of typed texts; the counts of lines and words.
#include <string>
#include <string_view>

namespace quillow {

// Carriage return + line feed → line feed; a lone carriage return stays.
std::u32string withoutCrLf(std::u32string_view text);
// withoutCrLf, and each tab → four blanks.
std::u32string expandCodeLayout(std::u32string_view text);

// White space as isWhiteSpace knows it.
std::u32string_view trimStart(std::u32string_view text);
std::u32string_view trimEnd(std::u32string_view text);
std::u32string_view trim(std::u32string_view text);

// Every run of three or more line feeds becomes two.
std::u32string limitBlankLines(std::u32string_view text);

// Words: runs of characters that are not white space (isWhiteSpace). Every text figure counts
// words so: a quote's length class, a lab's file and rolling figures.
int wordCount(std::u32string_view text);
// Lines: none for an empty text, otherwise one more than its line feeds.
int lineCount(std::u32string_view text);

}  // namespace quillow
