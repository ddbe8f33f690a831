// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in English word list, most common first.
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

class WordList {
 public:
  // One word per line; blank lines and surrounding blanks are skipped.
  static WordList parse(std::string_view text);
  // The list compiled into the program.
  static const WordList& builtIn();

  const std::vector<std::u32string>& words() const { return words_; }

 private:
  std::vector<std::u32string> words_;
};

}  // namespace quillow
