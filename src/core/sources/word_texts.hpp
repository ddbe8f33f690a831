// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random word texts, the three modifiers and the weak-key drill.
#include <string>
#include <vector>

#include "ports/random.hpp"
#include "settings/settings.hpp"
#include "sources/word_list.hpp"

namespace quillow {

// The language a word text is written in: how it capitalises and, when asked, its own quotes
// and question marks (« », „ “, ¿ ¡, the Greek ;).
struct WordsLanguage {
  Language language = Language::English;
  bool ownPunctuation = false;
};

// A new list of the same length, dressed by numbers, then punctuation, then capitals.
std::vector<std::u32string> applyModifiers(const std::vector<std::u32string>& words,
                                           const Modifiers& modifiers, Random& random,
                                           WordsLanguage style = {});

std::u32string joinWords(const std::vector<std::u32string>& words);

// `count` uniform draws from the list, dressed and joined with single spaces.
std::u32string randomWords(const WordList& list, std::size_t count, const Modifiers& modifiers,
                           Random& random, WordsLanguage style = {});

// Words containing at least one drill character (the whole list when fewer than 5 do).
std::u32string adaptiveWords(const WordList& list, const std::vector<char32_t>& drillChars,
                             std::size_t count, const Modifiers& modifiers, Random& random,
                             WordsLanguage style = {});

}  // namespace quillow
