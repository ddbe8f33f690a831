// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of a file without an extension, read from its first bytes: the interpreter of a
// shebang line, an editor's mode line (-*- C++ -*-, vim: set ft=python:), an XML, HTML or PHP
// opening, preprocessor lines (as C++: headers without an extension are C++'s convention).
#include <string>
#include <string_view>

namespace quillow {

// How many of a file's first bytes the language is decided from.
inline constexpr std::size_t kLanguageHeadBytes = 4096;

// A language id, or "" when the head says nothing.
std::string languageFromContent(std::string_view head);

}  // namespace quillow
