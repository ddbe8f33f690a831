// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A project file's text made ready for typing: licence headers, leading comment banners and
// ruler lines removed, white space normalised.
#include <string>
#include <string_view>

namespace quillow {

// `languageId` selects the comment syntax (commentSyntax).
std::u32string cleanSource(std::u32string_view raw, std::string_view languageId);

// A comment's text that is ornament rather than words: box or block characters, under 28 %
// ASCII letters and digits, or one character repeated. Under 5 characters (trimmed): never.
bool isDecorativeComment(std::u32string_view text);

}  // namespace quillow
