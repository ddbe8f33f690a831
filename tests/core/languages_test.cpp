// SPDX-License-Identifier: GPL-3.0-or-later
// Word texts in each language: ids and locales, labels, capitals and the language's own
// punctuation, composition of accents and dead keys, and tests typed in German, French and Russian.
#include <gtest/gtest.h>

#include <set>

#include "settings/languages.hpp"
#include "sources/text_builder.hpp"
#include "sources/word_texts.hpp"
#include "test_support.hpp"
#include "text/compose.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

using testing::SeededRandom;
using testing::split;
using testing::StoreRig;

// Follows a language from its id or system locale through the settings and the word list into a
// text, and on to the typed test and its stored result. Settings read from JSON pick the language,
// the text builder or the store makes the target and label from them, and the typing tests check
// that the result carries the same language. Between these come the parts that differ by language:
// capitals, punctuation, and accents composed from marks or dead keys. The typing helper moves the
// rig's clock by hand.
TEST(Languages, IdsAndSystemLocales) {
  for (const LanguageInfo& l : languages()) EXPECT_EQ(languageFromId(l.id), l.language) << l.id;
  EXPECT_EQ(languageFromId("klingon"), std::nullopt);
  EXPECT_EQ(languageFromId("English"), std::nullopt);  // ids are lower case
  // The leading language code decides, in either case: EL_gr is Greek, and region, encoding and
  // the part after @ are ignored. nb and nn both mean Norwegian. A locale without a supported
  // language gives no value, so the caller has to choose a default.
  const std::pair<const char*, std::optional<Language>> locales[] = {
      {"de_DE.UTF-8", Language::German}, {"pt-BR", Language::Portuguese}, {"nb_NO", Language::Norwegian},
      {"nn", Language::Norwegian},       {"EL_gr", Language::Greek},      {"tr_TR@euro", Language::Turkish},
      {"en_GB", Language::English},      {"C", std::nullopt},             {"ja_JP", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [locale, language] : locales) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST(Languages, StoredAndReadBack) {
  Settings s;
  EXPECT_EQ(s.language, Language::English);
  s.language = Language::Ukrainian;
  s.languagePunctuation = true;
  const Json stored = settingsToJson(s);
  // Stored by id and not by enum number, so saved settings do not depend on the order of the enum.
  EXPECT_EQ(stored["language"], "ukrainian");
  EXPECT_EQ(settingsFromJson(stored), s);
  // An unknown or mistyped stored language keeps English; a record from before languages reads as English.
  EXPECT_EQ(settingsFromJson(Json{{"language", "elvish"}}).language, Language::English);
  EXPECT_EQ(settingsFromJson(Json{{"language", 3}}).language, Language::English);
  EXPECT_EQ(settingsFromJson(Json{{"mode", "words"}}).language, Language::English);
}

TEST(Languages, WordTextsDrawFromTheChosenList) {
  struct Case {
    Json settings;
    std::string label, language;
  };
  // A language other than English adds a middle dot and its id to the label, while English adds
  // nothing. The label of the quotes row shows that the fallback is a words text of 25.
  const Case cases[] = {
      {{{"mode", "words"}, {"wordsOption", 25}, {"language", "german"}}, "words 25 \u00b7 german", "german"},
      {{{"mode", "time"}, {"timeOption", 15}, {"language", "russian"}}, "time 15 \u00b7 russian", "russian"},
      {{{"mode", "words"}, {"wordsOption", 10}, {"language", "english"}}, "words 10", "english"},
      // No quote collection here: the fallback text.
      {{{"mode", "quotes"}, {"language", "greek"}}, "words 25 \u00b7 greek", "greek"},
  };
  SeededRandom random;
  TextBuilder builder(random);
  for (const Case& c : cases) {
    const Settings s = settingsFromJson(c.settings);
    const GeneratedText text = builder.build(s, {});
    EXPECT_EQ(text.modeLabel, c.label);
    EXPECT_EQ(text.language, c.language);
    const auto& list = WordList::of(s.language).words();
    // The comparison is with whole words, so a stray capital or punctuation mark would fail here
    // as much as a word from another list.
    const std::set<std::u32string> known(list.begin(), list.end());
    for (const auto& w : split(text.target)) EXPECT_TRUE(known.count(w)) << c.label << ": " << toUtf8(w);
  }
  // The weak-key drill and the custom fallback draw from the language too.
  Settings drill = settingsFromJson(Json{{"mode", "adaptive"}, {"language", "polish"}});
  // ł is passed in as the only weak key, and each word drawn has to contain it.
  for (const auto& w : split(builder.build(drill, {{U'ł'}, {}}).target)) EXPECT_NE(w.find(U'ł'), std::u32string::npos);
}

TEST(Languages, CapitalsAsTheLanguageWritesThem) {
  struct Case {
    Language language;
    std::u32string word, capital;
  };
  const Case cases[] = {
      {Language::Turkish, U"için", U"İçin"},  {Language::Turkish, U"ılık", U"Ilık"},
      {Language::English, U"it", U"It"},       {Language::Greek, U"όχι", U"Όχι"},
      {Language::Greek, U"ένα", U"Ένα"},       {Language::Romanian, U"știi", U"Știi"},
      {Language::Ukrainian, U"ґанок", U"Ґанок"}, {Language::German, U"über", U"Über"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(capitalised(c.word, c.language), c.capital) << toUtf8(c.word);
    if (c.language != Language::Turkish) EXPECT_EQ(toLower(c.capital[0]), c.word[0]) << toUtf8(c.word);
  }
  // The final form of sigma has no capital of its own and shares Σ with σ.
  EXPECT_EQ(toUpper(U'ς'), U'Σ');
}

// Sentences of a long punctuated text: words from a sentence start up to its end mark.
std::vector<std::u32string> punctuated(Language language, bool own, std::uint64_t seed = 7) {
  // Repeating one plain ASCII word leaves capitals and marks as the only differences, and 4000
  // words give the rarer marks room to appear. The fixed seed keeps the draws the same from run to
  // run.
  SeededRandom random(seed);
  std::vector<std::u32string> words(4000, U"mot");
  return applyModifiers(words, Modifiers{true, false, false}, random, {language, own});
}

TEST(Languages, OwnPunctuationIsAnOptionOffByDefault) {
  std::u32string plain;
  for (const auto& w : punctuated(Language::Spanish, false)) plain += w;
  // With the option off even Spanish gets ASCII marks only; ¿ or ¡ would fail this.
  for (char32_t c : plain) EXPECT_TRUE(c < 0x80) << toUtf8(std::u32string(1, c));

  // Spanish: every question opens with ¿ and every exclamation with ¡, at its sentence's start.
  const auto spanish = punctuated(Language::Spanish, true);
  int questions = 0, exclamations = 0;
  // Index of the first word of the current sentence. If a question runs over words 10 to 12, start
  // is still 10 when word 12 ends in ?, so word 10 must open with ¿; only then does start move to
  // 13. Moving it before the check would compare the wrong word.
  std::size_t start = 0;
  for (std::size_t i = 0; i < spanish.size(); ++i) {
    const std::u32string& w = spanish[i];
    const char32_t last = w.back();
    if (last == U'?' || last == U'!') {
      (last == U'?' ? questions : exclamations)++;
      EXPECT_EQ(spanish[start][0], last == U'?' ? U'¿' : U'¡') << i;
    }
    if (last == U'.' || last == U'?' || last == U'!') start = i + 1;
  }
  // Without these counts the loop would also pass on a text that held no questions or
  // exclamations.
  EXPECT_GT(questions, 5);
  EXPECT_GT(exclamations, 5);

  // French quotes with guillemets; Greek asks with its question mark (;) and never with ?.
  std::u32string french, greek;
  // Joined with spaces so that a pattern reaching over two words can be found.
  for (const auto& w : punctuated(Language::French, true)) french += w + U' ';
  for (const auto& w : punctuated(Language::Greek, true)) greek += w + U' ';
  EXPECT_NE(french.find(U"«Mot»"), std::u32string::npos);
  EXPECT_EQ(french.find(U'"'), std::u32string::npos);
  EXPECT_EQ(greek.find(U'?'), std::u32string::npos);
  // The capital after the mark shows that ; ends the sentence here and is not a pause within it.
  EXPECT_NE(greek.find(U"mot; Mot"), std::u32string::npos);
}

TEST(Compose, LettersAndMarksBecomeOneCharacter) {
  struct Case {
    std::u32string in, nfc;
  };
  // Composition goes on while it can: u with 0308 is ü, and ü with 0301 is ǘ. x has no accented
  // form, so both characters stay, and a mark at the start has no letter before it to join.
  const Case cases[] = {
      {U"e\u0301", U"é"},          {U"cafe\u0301 ", U"café "},   {U"u\u0308\u0301", U"ǘ"},
      {U"\u03b1\u0301", U"ά"},     {U"\u0438\u0306", U"й"},      {U"s\u0326", U"ș"},
      {U"é", U"é"},                {U"x\u0301", U"x\u0301"},     {U"\u0301e", U"\u0301e"},
      {U"", U""},
  };
  for (const Case& c : cases) EXPECT_EQ(toNfc(c.in), c.nfc) << toUtf8(c.in);
}

TEST(Compose, DeadKeys) {
  struct Case {
    char32_t mark, ch;
    std::u32string typed;
  };
  // Here the mark comes before the letter, the reverse of the order in composed text. A space
  // gives the accent by itself, and a letter that cannot carry it, such as x, gives the accent
  // followed by the letter.
  const Case cases[] = {
      {0x301, U'e', U"é"}, {0x308, U'u', U"ü"}, {0x302, U'o', U"ô"}, {0x30C, U's', U"š"},
      {0x301, U' ', U"´"}, {0x301, U'x', U"´x"}, {0x327, U'c', U"ç"}, {0x301, U'α', U"ά"},
  };
  for (const Case& c : cases) EXPECT_EQ(afterDeadKey(c.mark, c.ch), c.typed) << toUtf8(c.typed);
}

// Types the session's text as a keyboard with dead keys does: each accented letter is its dead key
// and then its base letter. Returns how many letters went through a dead key.
int typeWithDeadKeys(StoreRig& rig) {
  int dead = 0;
  const std::u32string target = rig.s().target;
  for (char32_t c : target) {
    // The loops run on after a match, so this flag is what keeps a letter from being typed twice.
    bool composed = false;
    for (char32_t base : std::u32string(U"aeiouysczrnAEIOUY\u03b1\u03b5\u03b7\u03b9\u03bf\u03c5\u03c9"))
      for (char32_t mark : {char32_t(0x301), char32_t(0x308), char32_t(0x300), char32_t(0x302), char32_t(0x30C)})
        if (!composed && composePair(base, mark) == c) {
          rig.store.pressDeadKey(mark);
          rig.store.type(base);
          composed = true;
          ++dead;
        }
    // Letters for which no listed base and mark fit, and those without an accent, are typed
    // directly.
    if (!composed) rig.store.type(c);
    rig.clock.now += 120;
  }
  return dead;
}

TEST(TypedLanguages, DeadKeysTypeTheAccentedLetters) {
  struct Case {
    const char* language;
    char32_t key;  // a key the statistics count on its own
  };
  for (const Case& c : {Case{"german", U'ü'}, Case{"french", U'é'}, Case{"greek", U'ά'}}) {
    StoreRig rig(true);
    rig.store.updateSettings(Json{{"mode", "words"}, {"wordsOption", 100}, {"language", c.language}});
    ASSERT_EQ(rig.s().modeLabel, std::string("words 100 \u00b7 ") + c.language);
    // Guards against a text without accented letters, on which the rest would pass without testing
    // dead keys.
    EXPECT_GT(typeWithDeadKeys(rig), 0) << c.language;
    ASSERT_EQ(rig.s().status, Status::Finished) << c.language;
    // Neither the dead key nor its base letter may leave a wrong keystroke of its own.
    EXPECT_TRUE(std::all_of(rig.s().keystrokes.begin(), rig.s().keystrokes.end(),
                            [](const Keystroke& k) { return k.correct; }))
        << c.language;
    ASSERT_EQ(rig.results.added.size(), 1u);
    EXPECT_EQ(rig.results.added[0].language, c.language);
    EXPECT_EQ(rig.results.added[0].modeLabel, rig.s().modeLabel);
    EXPECT_EQ(rig.results.added[0].accuracy, 100);
    // The statistics must count the composed letter, ü for instance, and not the u that was
    // pressed.
    EXPECT_NE(rig.s().keyStats.find(c.key), nullptr) << c.language;
  }
}

TEST(TypedLanguages, DeadKeyEdgeCases) {
  StoreRig rig;
  rig.startCustom("café à");
  rig.typeText(U"caf");
  rig.store.pressDeadKey(0x301);
  rig.store.backspace();  // cancels the accent, deletes nothing
  EXPECT_EQ(rig.typed(), "caf");
  rig.store.pressDeadKey(0x301);
  rig.store.type(U'e');
  EXPECT_EQ(rig.typed(), "café");
  rig.store.type(U' ');
  rig.store.pressDeadKey(0x301);
  rig.store.pressDeadKey(0x301);  // twice: the accent itself, a wrong key here
  EXPECT_EQ(rig.errors(), "´");
  // This one removes the wrong accent. No dead key is waiting now, so backspace deletes again,
  // unlike the first one above.
  rig.store.backspace();
  rig.store.pressDeadKey(0x300);
  rig.store.type(U'a');
  EXPECT_EQ(rig.typed(), "café à");
  EXPECT_EQ(rig.s().status, Status::Finished);
}

TEST(TypedLanguages, RussianWordsTest) {
  StoreRig rig(true);
  rig.store.updateSettings(Json{{"mode", "words"}, {"wordsOption", 30}, {"language", "russian"}});
  const std::u32string target = rig.s().target;
  // а to я run from 0x430 to 0x44F and ё is 0x451, outside that run. Capitals lie below 0x430, so
  // the text is also shown to be lower case.
  for (char32_t c : target) EXPECT_TRUE(c == U' ' || (c >= 0x430 && c <= 0x451)) << toUtf8(std::u32string(1, c));
  rig.typeText(target, 150);
  ASSERT_EQ(rig.s().status, Status::Finished);
  ASSERT_EQ(rig.results.added.size(), 1u);
  EXPECT_EQ(rig.results.added[0].language, "russian");
  EXPECT_EQ(rig.results.added[0].accuracy, 100);
  EXPECT_NE(rig.s().keyStats.find(target[0]), nullptr);
}

}  // namespace
}  // namespace quillow
