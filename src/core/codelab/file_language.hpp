// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of a project file and the comment syntax the cleaning uses for it.
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

// Special names, then "dockerfile…", then the extension table; an unmapped extension is its own
// id (lower-cased). A name without an extension takes the language its `head` (the file's first
// bytes, see languageFromContent) shows, else "text".
std::string detectLanguage(std::string_view fileName, std::string_view head = {});

struct BlockCommentPair {
  std::u32string_view open;
  std::u32string_view close;
};

struct CommentSyntax {
  std::vector<std::u32string_view> lineMarkers;
  std::vector<BlockCommentPair> blockPairs;
};

// Unknown ids get "#" and "//" with "/*" … "*/".
const CommentSyntax& commentSyntax(std::string_view languageId);

}  // namespace quillow
