// SPDX-License-Identifier: GPL-3.0-or-later
// The word list of every language: size, distinct entries, the language's own letters in NFC,
// and its most frequent words as read by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "sources/word_list.hpp"
#include "text/compose.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Compares each language's word list with a table row that gives the letters its words may hold
// and its opening twenty entries. A first test makes sure that each known language has a row, as
// the general tests walk the table and not the languages. The others check size, distinctness,
// letters and opening words, then spelling rules particular to Greek, Turkish and German, and last
// the two-letter entries. Words are handled as code points and turned into UTF-8 for messages and
// for comparison with plain strings.
struct ListCase {
  Language language;
  const char* letters;  // the lower-case letters a word may hold
  const char* first20;  // the twenty most frequent entries, checked by hand
};

// Accented letters must be written here in composed form, because the words are compared with them
// one code point at a time. The twenty words stand in list order with one blank between them, the
// form joined() produces.
const ListCase kLists[] = {
    {Language::English, "abcdefghijklmnopqrstuvwxyz",
     "the of and to in for is on that by this with you it not or be are from at"},
    {Language::German, "abcdefghijklmnopqrstuvwxyzäöüß",
     "ich ist nicht sie du das die es und der zu ein in wir mir mit was den mich auf"},
    {Language::French, "abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ",
     "de la le et les des en un du une que est pour qui dans par plus pas au sur"},
    {Language::Spanish, "abcdefghijklmnopqrstuvwxyzáéíóúüñ",
     "que de no la el es en lo un por qué me una te los se con para mi está"},
    {Language::Portuguese, "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú",
     "que não de você eu um para está uma se com por ele isso em me do mas como bem"},
    {Language::Italian, "abcdefghijklmnopqrstuvwxyzàèéìíîòóùú",
     "non che di la il un per una in mi sono si ho ha ma lo cosa con no le"},
    {Language::Dutch, "abcdefghijklmnopqrstuvwxyzáéíóúàèëïöüç",
     "ik je het de dat is een niet en van wat we in ze hij te zijn op maar er"},
    {Language::Swedish, "abcdefghijklmnopqrstuvwxyzåäöé",
     "jag det är du att inte en och har vi på för han med som vad om var mig här"},
    {Language::Norwegian, "abcdefghijklmnopqrstuvwxyzæøåéèêóòô",
     "jeg det er du ikke en og har vi på til deg med meg han hva for som så at"},
    {Language::Danish, "abcdefghijklmnopqrstuvwxyzæøåé",
     "jeg det er du ikke at en og har vi til på hvad med så mig for der dig han"},
    {Language::Finnish, "abcdefghijklmnopqrstuvwxyzåäöšž",
     "on ei ja se hän en mitä että ole olen niin oli mutta vain sen minä jos nyt tämä sinä"},
    {Language::Polish, "abcdefghijklmnopqrstuvwxyząćęłńóśźż",
     "nie to się na że co jest do tak jak ale mnie mi za ja tym tego ci czy go"},
    {Language::Czech, "abcdefghijklmnopqrstuvwxyzáčďéěíňóřšťúůýž",
     "to se je že na jsem co si tak ale ne já jsi mi mě do jak ty jo už"},
    {Language::Hungarian, "abcdefghijklmnopqrstuvwxyzáéíóöőúüű",
     "nem az hogy és egy van ez is de meg csak ha mi én azt volt igen vagy kell itt"},
    {Language::Romanian, "abcdefghijklmnopqrstuvwxyzăâîșț",
     "de nu să în ce și că la cu pe am un mai asta pentru sunt ai este te ca"},
    {Language::Turkish, "abcçdefgğhıijklmnoöprsştuüvyzâîû",
     "bir bu ne ve için mi de ben çok ama evet var da mı değil şey hayır daha sen kadar"},
    {Language::Russian, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
     "не что ты это на он мы как вы да мне нет меня так но его все она тебя если"},
    {Language::Ukrainian, "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя",
     "не на що так ти це все тебе за ми він як до ви просто мене ні для мені але"},
    {Language::Greek, "αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋΐΰ",
     "να το δεν είναι θα και μου με για την τον τα σου που σε αυτό τι του ότι από"},
    {Language::Indonesian, "abcdefghijklmnopqrstuvwxyz",
     "aku kau yang tidak ini itu dan di dia akan apa kita untuk anda bisa tak ada mereka saya tahu"},
};

std::string joined(const std::vector<std::u32string>& words, std::size_t n) {
  std::string out;
  // The blank goes before each word but the first, and a list shorter than n simply ends early:
  // "the", "of" gives "the of".
  for (std::size_t i = 0; i < n && i < words.size(); ++i) out += (i ? " " : "") + toUtf8(words[i]);
  return out;
}

TEST(WordLists, EveryLanguageHasItsList) {
  // A language added without a row above would pass the other tests unnoticed; this loop makes it
  // fail.
  for (const LanguageInfo& info : languages()) {
    const auto it = std::find_if(std::begin(kLists), std::end(kLists),
                                 [&](const ListCase& c) { return c.language == info.language; });
    EXPECT_NE(it, std::end(kLists)) << info.id;
  }
}

TEST(WordLists, HoldDistinctWordsOfTheLanguagesOwnLetters) {
  for (const ListCase& c : kLists) {
    // Adds the language id to each failure inside the loop, which a word alone may not reveal.
    SCOPED_TRACE(std::string(languageId(c.language)));
    const auto& words = WordList::of(c.language).words();
    EXPECT_EQ(words.size(), 2500u);
    // A set drops repeats, so equal sizes mean that no word occurs twice.
    EXPECT_EQ(std::set<std::u32string>(words.begin(), words.end()).size(), words.size());
    const std::u32string letters = fromUtf8(c.letters);
    for (const std::u32string& w : words) {
      // Length is in code points: "für" counts as 3, though it takes 4 bytes in UTF-8. The lower
      // bound also makes w[0] valid below.
      ASSERT_TRUE(w.size() >= 2 && w.size() <= 15) << toUtf8(w);
      // An "é" stored as "e" and a combining accent changes under toNfc and fails here.
      EXPECT_EQ(toNfc(w), w) << toUtf8(w);
      // Only German writes a capital, and only a noun's first letter.
      const bool noun = c.language == Language::German && toLower(w[0]) != w[0];
      for (std::size_t i = 0; i < w.size(); ++i) {
        // Folds just the first letter of a German noun: "Haus" is checked as "haus", while a
        // capital further in, or in another language, is not among the letters and fails.
        const char32_t ch = i == 0 && noun ? toLower(w[0]) : w[i];
        EXPECT_NE(letters.find(ch), std::u32string::npos) << toUtf8(w);
      }
    }
  }
}

// Order counts as much as content: two entries that change places fail, and the message shows both
// lines of twenty words.
TEST(WordLists, StartWithTheMostFrequentWords) {
  for (const ListCase& c : kLists)
    EXPECT_EQ(joined(WordList::of(c.language).words(), 20), c.first20) << languageId(c.language);
}

TEST(WordLists, KeepTheLettersTheirLanguageWrites) {
  // Greek ends a word with ς and writes σ elsewhere; Turkish keeps ı and i apart; German nouns
  // keep their capital while "Ich" at a sentence start is "ich".
  for (const std::u32string& w : WordList::of(Language::Greek).words()) {
    // Indexing from the back is valid because the letter test demands at least two characters in a
    // word.
    EXPECT_NE(w.back(), U'σ') << toUtf8(w);
    const std::size_t final = w.find(U'ς');
    // find gives the first ς, so an early one fails even if the word also ends in ς. In "σας" it
    // is at index 2 of 3 letters, and 2 + 1 = 3 passes.
    EXPECT_TRUE(final == std::u32string::npos || final + 1 == w.size()) << toUtf8(w);
  }
  const auto& turkish = WordList::of(Language::Turkish).words();
  const std::set<std::u32string> tr(turkish.begin(), turkish.end());
  // "mı" has the dotless letter; a list that had merged it with "mi" would lack this entry.
  EXPECT_TRUE(tr.count(U"bir") && tr.count(U"mı") && tr.count(U"için"));
  const auto& german = WordList::of(Language::German).words();
  const std::set<std::u32string> de(german.begin(), german.end());
  EXPECT_TRUE(de.count(U"Mann") && de.count(U"Haus") && de.count(U"ich"));
  // The reverse of the line above: the same words with the wrong case must be absent, so a list
  // that holds both forms fails too.
  EXPECT_FALSE(de.count(U"Ich") || de.count(U"mann") || de.count(U"haus"));
}

TEST(WordLists, TwoLetterEntriesAreWords) {
  // Units, abbreviations and bare sounds the dictionaries accept stay out of every list.
  const std::set<std::u32string> never{U"km", U"kg", U"cm", U"ml", U"mg", U"tv", U"pc", U"cd", U"dj", U"ok",
                                       U"ps", U"vs", U"dr", U"mr", U"st", U"pm", U"hm", U"xl"};
  for (const ListCase& c : kLists)
    for (const std::u32string& w : WordList::of(c.language).words())
      EXPECT_FALSE(w.size() == 2 && never.count(w)) << languageId(c.language) << ": " << toUtf8(w);
  // English is checked in full: its two-letter entries are gathered and must equal the set below,
  // so a missing word fails just as a surplus one does.
  std::set<std::string> english;
  for (const std::u32string& w : WordList::of(Language::English).words())
    if (w.size() == 2) english.insert(toUtf8(w));
  const std::set<std::string> words{"of", "to", "in", "is", "it", "as", "be", "by", "on", "he", "or", "at", "an", "we",
                                    "if", "so", "no", "do", "my", "up", "me", "us", "go", "am", "oh", "hi", "ox"};
  EXPECT_EQ(english, words);
}

}  // namespace
}  // namespace quillow
