// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The touch-typing course: its lessons, the texts of both kinds and the weak-key drill.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/layout.hpp"
#include "ports/random.hpp"
#include "sources/word_list.hpp"

namespace quillow {

struct Lesson {
  int id = 0;
  std::string title;
  std::u32string newKeys;  // the keys it adds; every key so far for a review lesson
  std::u32string keys;     // every key introduced up to and including this lesson
  std::u32string letters;  // the members of `keys` that are letters
  std::u32string drillKeys;  // the keys of the letter lessons up to this one
  std::string stage;       // "letters", "caps", "numbers", "punct", "symbols" or "mixed"
};

inline constexpr int kLessonCount = 23;

// The course on US QWERTY, built once, in course order; `lessons()[id]`.
const std::vector<Lesson>& lessons();
// The course on `layout`: the letter lessons take the characters on the physical keys US QWERTY's
// lessons teach (lesson 1 is u h on Dvorak) and name them in their titles; the number, punctuation
// and symbol lessons keep their characters.
std::vector<Lesson> lessonsFor(const KeyboardLayout& layout);
// The lesson of `id` clamped to 0 … 22.
const Lesson& lessonAt(int id);

// "practice L4 words" for lesson id 3; a drill's label is "practice " followed by its own label.
std::string lessonLabel(int lessonId, std::string_view kind);
inline constexpr const char* kWeakKeysLabel = "weak keys";
inline constexpr const char* kLetterPairsLabel = "letter pairs";

// `count` groups of 2 to 5 characters joined by single blanks; each character comes from `focus`
// with probability 0.55 (unless it is empty), else from `pool`.
std::u32string pseudoWords(std::u32string_view pool, std::u32string_view focus, std::size_t count,
                           Random& random);

// The words of at least two characters made only of `letters`.
std::vector<std::u32string> lessonWordCandidates(const WordList& list, std::u32string_view letters);
// `count` draws with repetition from the candidates; nothing when there are fewer than 12.
std::optional<std::vector<std::u32string>> lessonWords(const WordList& list, std::u32string_view letters,
                                                       std::size_t count, Random& random);

// The text of one practice test; `kind` is "keys" (character drills) or anything else (words).
std::u32string practiceText(const WordList& list, const Lesson& lesson, std::string_view kind, Random& random,
                            std::size_t count = 32);

// Letter groups on the given keys (lower-cased; the index fingers' home keys when none), mixed
// with the home row of `layout`.
std::u32string weakKeyDrill(const std::vector<char32_t>& chars, Random& random, std::size_t count = 28,
                            const KeyboardLayout& layout = usLayout());

}  // namespace quillow
