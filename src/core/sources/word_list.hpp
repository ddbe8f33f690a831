// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word lists of the word texts, one per language, most common first.
#include <string>
#include <string_view>
#include <vector>

#include "settings/languages.hpp"

namespace quillow {

class WordList {
 public:
  // One word per line; blank lines and surrounding blanks are skipped.
  static WordList parse(std::string_view text);
  // The English list compiled into the program.
  static const WordList& builtIn();
  // The list of a language, parsed from the program the first time it is asked for.
  static const WordList& of(Language language);
  // The list of a language parsed anew from the program (what `of` does once).
  static WordList load(Language language);

  const std::vector<std::u32string>& words() const { return words_; }

 private:
  std::vector<std::u32string> words_;
};

}  // namespace quillow
