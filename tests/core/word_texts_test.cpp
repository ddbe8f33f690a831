// SPDX-License-Identifier: GPL-3.0-or-later
// Word texts, the three modifiers, the weak-key drill and the labels of every mode.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "sources/text_builder.hpp"
#include "sources/word_texts.hpp"
#include "test_support.hpp"

namespace quillow::testing {
namespace {

// Drives the word-text generators with two kinds of random source and holds the result against
// fixed expectations. A seeded source serves the tests that check a property or a frequency over
// many words, while a scripted one feeds chosen draws so that the exact output can be named. Texts
// come back as one string, so the tests split them into words before judging them, and
// applyModifiers works on such a word list. The TextBuilder tests go one level higher: settings go
// in, and the target text, the mode label and the language come out.
bool isLowerWord(const std::u32string& w) {
  return !w.empty() && std::all_of(w.begin(), w.end(), [](char32_t c) { return c >= U'a' && c <= U'z'; });
}

TEST(WordTexts, TimeTextsHaveFiveWordsASecondWithinLimits) {
  // Five words a second, held between 60 and 600: 1 s would give 5 and is raised to 60, 12 s gives
  // exactly 60, 120 s exactly 600, and 300 s would give 1500 and is cut to 600.
  const std::pair<int, std::size_t> cases[] = {{1, 60}, {12, 60}, {15, 75}, {30, 150}, {120, 600}, {300, 600}};
  SeededRandom random;
  TextBuilder builder(WordList::builtIn(), random);
  for (auto [seconds, words] : cases) {
    Settings s;
    s.timeOption = seconds;
    const GeneratedText text = builder.build(s, {});
    EXPECT_EQ(split(text.target).size(), words) << seconds;
    EXPECT_EQ(text.modeLabel, "time " + std::to_string(seconds));
  }
}

TEST(WordTexts, PlainTextIsLowerCaseWordsAndSingleSpaces) {
  SeededRandom random;
  const std::u32string text = randomWords(WordList::builtIn(), 10, {}, random);
  const auto words = split(text);
  ASSERT_EQ(words.size(), 10u);
  for (const auto& w : words) EXPECT_TRUE(isLowerWord(w)) << toUtf8(text);
}

TEST(Modifiers, PunctuationCapitalisesSentenceStartsAndEndsWithAFullStop) {
  SeededRandom random(7);
  Modifiers m{true, false, true};  // capitals have no effect with punctuation on
  for (int round = 0; round < 200; ++round) {
    const auto words = applyModifiers(split(randomWords(smallWords(), 30, {}, random)), m, random);
    // Carried from word to word: the first word opens a sentence, and after that only a word
    // closed by a full stop, question mark or exclamation mark makes the next one a start.
    bool sentenceStart = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::u32string core = words[i];
      // Wrapping and marks are stripped so that core[0] is the word's own first character even
      // when the word opens with a quote or a bracket.
      std::erase_if(core, [](char32_t c) { return std::u32string_view(U"\"'(),;:.?!").find(c) != std::u32string::npos; });
      ASSERT_FALSE(core.empty());
      const bool capital = core[0] >= U'A' && core[0] <= U'Z';
      EXPECT_EQ(capital, sentenceStart) << toUtf8(joinWords(words));
      // Read from the untouched word. A mark stands outside the wrapping, as in "(Alpha);", so the
      // last character is the mark and not the closing bracket.
      const char32_t last = words[i].back();
      sentenceStart = last == U'.' || last == U'?' || last == U'!';
    }
    EXPECT_EQ(words.back().back(), U'.');
  }
}

TEST(Modifiers, ScriptedDrawsShowTheOrderOfWrappingAndMarks) {
  // word 1: wrap (0.01) with pair 1 = parentheses (0.5), then ";" (0.05); word 2: no wrap, final full stop.
  ScriptedRandom random({0.01, 0.5, 0.05, 0.9});
  // "beta" stays lower case because ";" does not end a sentence. The script lists no value for the
  // closing full stop, which the last word gets in any case.
  const auto words = applyModifiers({U"alpha", U"beta"}, {true, false, false}, random);
  EXPECT_EQ(joinWords(words), U"(Alpha); beta.");

  // A lone word is first and last at once, so it gets both the capital and the full stop; 0.5 is
  // far above the 0.04 share of wrapped words.
  ScriptedRandom single({0.5});
  EXPECT_EQ(joinWords(applyModifiers({U"word"}, {true, false, false}, single)), U"Word.");

  // Two values serve each word: 0.1 is under the 0.18 share and makes it a number, the next picks
  // which. 0.0 and 0.99999 reach both ends of a range of 9000 values: 100 + 0.99999 * 9000 = 9099
  // after rounding down.
  ScriptedRandom numbers({0.1, 0.0, 0.1, 0.99999});  // both words become numbers: 100 and 9099
  const std::vector<std::u32string> input{U"one", U"two"};
  EXPECT_EQ(joinWords(applyModifiers(input, {false, true, false}, numbers)), U"100 9099");
  EXPECT_EQ(input[0], U"one") << "the input list is left unchanged";
}

TEST(Modifiers, DrawsFollowTheirProbabilities) {
  SeededRandom random(11);
  // With this many words a share of 0.18 has a standard deviation of about 0.0009, so the
  // tolerance of 0.005 is wider than five of them while a changed probability still shows.
  const int n = 200'000;
  std::vector<std::u32string> words(n, U"word");
  std::map<std::string, int> seen;
  for (const auto& w : applyModifiers(words, {false, true, false}, random)) seen[w == U"word" ? "word" : "number"]++;
  EXPECT_NEAR(seen["number"] / double(n), 0.18, 0.005);

  int capitals = 0;
  for (const auto& w : applyModifiers(words, {false, false, true}, random)) capitals += w[0] == U'W';
  EXPECT_NEAR(capitals / double(n), 0.18, 0.005);

  std::map<char32_t, int> marks;
  int wrapped = 0;
  for (const auto& w : applyModifiers(words, {true, false, false}, random)) {
    const char32_t first = w[0];
    wrapped += first == U'"' || first == U'(' || first == U'\'';
    // A wrapped word without a mark ends in its closing character and is not counted here. The
    // full stop forced on the last word adds one in 200,000, far below the tolerances.
    if (std::u32string_view(U",;:.?!").find(w.back()) != std::u32string::npos) marks[w.back()]++;
  }
  EXPECT_NEAR(wrapped / double(n), 0.04, 0.002);
  EXPECT_NEAR(marks[U','] / double(n), 0.04, 0.002);
  EXPECT_NEAR(marks[U';'] / double(n), 0.02, 0.0015);
  EXPECT_NEAR(marks[U':'] / double(n), 0.015, 0.0015);
  EXPECT_NEAR((marks[U'.'] + marks[U'?'] + marks[U'!']) / double(n), 0.045, 0.002);
  // Full stops take three parts of five, the other two marks one part each: 3 / (1 + 1) = 1.5.
  EXPECT_NEAR(marks[U'.'] / double(marks[U'?'] + marks[U'!']), 1.5, 0.15) << "'.' three times as often as each";
}

TEST(AdaptiveWords, DrillWordsContainADrillCharacter) {
  SeededRandom random;
  // One key is given as a capital, yet the words are searched for the small q: drill characters
  // match without regard to case.
  const auto words = split(adaptiveWords(WordList::builtIn(), {U'Q', U'z'}, 300, {}, random));
  ASSERT_EQ(words.size(), 300u);
  for (const auto& w : words)
    EXPECT_TRUE(w.find(U'q') != std::u32string::npos || w.find(U'z') != std::u32string::npos) << toUtf8(w);
}

TEST(AdaptiveWords, TooFewCandidatesDrawFromTheWholeList) {
  SeededRandom random;
  // "jam" alone contains j: fewer than five candidates.
  std::set<std::u32string> drawn;
  for (const auto& w : split(adaptiveWords(smallWords(), {U'j'}, 400, {}, random))) drawn.insert(w);
  // Had the draw kept to the single candidate, the set would hold one word; 400 draws are expected
  // to bring up every word of the small list.
  EXPECT_EQ(drawn.size(), smallWords().words().size());
}

TEST(TextBuilder, LabelsAndLanguagesOfEveryWordMode) {
  struct Case {
    Json settings;
    BuilderContext context;
    std::string label, language;
    std::size_t words;  // 0: not checked
  };
  // The adaptive label names the drill characters, or says "weak keys" when the context has none.
  // Blank custom text falls back to 25 words but keeps the custom label and language.
  const Case cases[] = {
      {{{"mode", "words"}, {"wordsOption", 10}}, {}, "words 10", "english", 10},
      {{{"mode", "adaptive"}, {"wordsOption", 12}}, {{U',', U'7'}, {}}, "train ,7", "adaptive", 12},
      {{{"mode", "adaptive"}}, {}, "train weak keys", "adaptive", 25},
      {{{"mode", "custom"}, {"customText", "  two   words  "}}, {}, "custom", "custom", 2},
      {{{"mode", "custom"}, {"customText", " \n \n"}, {"customIsCode", true}}, {}, "custom", "custom code", 25},
      {{{"mode", "source"}}, {}, "source", "source", 0},
      {{{"mode", "quotes"}}, {}, "words 25", "english", 25},  // no quote collection: the fallback
  };
  SeededRandom random;
  TextBuilder builder(WordList::builtIn(), random);
  for (const auto& c : cases) {
    const GeneratedText text = builder.build(settingsFromJson(c.settings), c.context);
    EXPECT_EQ(text.modeLabel, c.label) << c.settings.dump();
    EXPECT_EQ(text.language, c.language) << c.settings.dump();
    EXPECT_FALSE(text.author.has_value());
    if (c.words) {
      EXPECT_EQ(split(text.target).size(), c.words) << c.settings.dump();
    }
  }
  // Without a snippet in the context, source mode yields a fixed placeholder, which is why its row
  // above leaves the word count unchecked.
  EXPECT_EQ(builder.build(settingsFromJson(Json{{"mode", "source"}}), {}).target, kSourcePlaceholder);
  EXPECT_EQ(builder.build(settingsFromJson(Json{{"mode", "custom"}, {"customText", "  two   words  "}}), {}).target,
            U"two words");
}

TEST(TextBuilder, SnippetCountsBySize) {
  EXPECT_EQ(snippetCountFor("short"), 1);
  EXPECT_EQ(snippetCountFor("medium"), 3);
  EXPECT_EQ(snippetCountFor("long"), 6);
  // An unknown size name counts as one snippet, the same as "short".
  EXPECT_EQ(snippetCountFor("huge"), 1);
}

}  // namespace
}  // namespace quillow::testing
