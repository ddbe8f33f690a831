// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in word list: its size, order, shape and letter coverage.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "sources/word_list.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Pins the built-in word list by exact counts, so an edit to the list shows up here as a changed
// number. The tests read the same list through words(), and wordsFrom narrows it to what a
// practice lesson could use. Order, lengths and letter coverage are checked apart, because an
// exchange of words can keep one and break another.
const std::vector<std::u32string>& words() { return WordList::builtIn().words(); }

std::size_t wordsFrom(const std::u32string& letters) {
  return std::count_if(words().begin(), words().end(), [&](const std::u32string& w) {
    // A word counts if each of its letters is among those given; it need not use them all.
    return w.size() >= 2 && std::all_of(w.begin(), w.end(), [&](char32_t c) { return letters.find(c) != std::u32string::npos; });
  });
}

TEST(WordList, HoldsDistinctLowerCaseWordsOfTwoToFifteenLetters) {
  ASSERT_EQ(words().size(), 2500u);
  std::set<std::u32string> distinct(words().begin(), words().end());
  EXPECT_EQ(distinct.size(), 2500u);
  for (const auto& w : words()) {
    EXPECT_TRUE(w.size() >= 2 && w.size() <= 15) << toUtf8(w);
    EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char32_t c) { return c >= U'a' && c <= U'z'; })) << toUtf8(w);
  }
}

TEST(WordList, StartsWithTheMostCommonWordsAndEndsWithIntelligence) {
  const char* first[] = {"the", "of", "and", "to", "in", "for", "is", "on", "that", "by",
                         "this", "with", "you", "it", "not", "or", "be", "are", "from", "at"};
  for (std::size_t i = 0; i < 20; ++i) EXPECT_EQ(toUtf8(words()[i]), first[i]) << i;
  EXPECT_EQ(toUtf8(words().back()), "intelligence");
}

TEST(WordList, LengthSpread) {
  // Two letters: real words only; the longer lengths take up the count.
  const std::map<std::size_t, int> expected{{2, 27},  {3, 239}, {4, 429}, {5, 449},  {6, 377},
                                            {7, 376}, {8, 269}, {9, 141}, {10, 101}, {11, 44},
                                            {12, 21}, {13, 20}, {14, 6},  {15, 1}};
  std::map<std::size_t, int> spread;
  for (const auto& w : words()) spread[w.size()]++;
  EXPECT_EQ(spread, expected);
}

TEST(WordList, EveryLetterIsCovered) {
  std::array<int, 26> entries{};
  for (const auto& w : words())
    for (char32_t c = U'a'; c <= U'z'; ++c) entries[c - U'a'] += w.find(c) != std::u32string::npos;
  // The floor is the count of z, the rarest letter, so dropping a single word with z fails the
  // test.
  for (int i = 0; i < 26; ++i) EXPECT_GE(entries[i], 11) << char('a' + i);
  EXPECT_EQ(entries['z' - 'a'], 11);
  EXPECT_EQ(entries['q' - 'a'], 26);
  EXPECT_EQ(entries['j' - 'a'], 39);
  EXPECT_EQ(entries['x' - 'a'], 48);
  EXPECT_EQ(entries['e' - 'a'], 1388);
}

TEST(WordList, PracticeLessonsFindTheirWords) {
  EXPECT_EQ(wordsFrom(U"fj"), 0u);
  // No real word is made of f j d k s l alone, so the first three lessons fall back to drills.
  EXPECT_EQ(wordsFrom(U"fjdk"), 0u);
  EXPECT_EQ(wordsFrom(U"fjdksl"), 0u);
  // Adding a to the six letters above is what first makes real words possible.
  EXPECT_GE(wordsFrom(U"fjdksla"), 16u);
  EXPECT_GE(wordsFrom(U"fjdkslagh"), 16u);
  // With the whole alphabet the count must equal the list size, which shows the filter itself
  // loses no word.
  EXPECT_EQ(wordsFrom(U"abcdefghijklmnopqrstuvwxyz"), 2500u);
}

}  // namespace
}  // namespace quillow
