// SPDX-License-Identifier: GPL-3.0-or-later
// The practice course: lessons, texts of both kinds, the drill, lesson figures and pass rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "practice/lessons.hpp"
#include "practice/practice_stats.hpp"
#include "test_support.hpp"
#include "text/unicode.hpp"

namespace quillow::testing {
namespace {

// Checks the practice course from its lesson table through text generation to stored results and
// the lines shown to the user. Generated texts are split by tokens and judged by their shapes and,
// over many samples, by their shares; seeded random sources keep those samples repeatable. Results
// made by run go through lessonStats, whose per-lesson bests then feed lessonDone and bestBefore.
// Lessons are indexed from 0 in the code but numbered from 1 in labels and test names, so
// "practice L4 keys" is lesson 3. Splitting keeps empty tokens, so a doubled, leading or trailing
// space upsets the word counts checked later.
std::vector<std::u32string> tokens(std::u32string_view text) {
  std::vector<std::u32string> out;
  std::u32string current;
  for (char32_t c : text) {
    if (c == U' ') {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  out.push_back(current);
  return out;
}

// An empty string fails, unlike with std::all_of alone. Callers that cut a character off a token
// depend on this: a one-letter word cut down to nothing must not pass as a number.
bool allOf(std::u32string_view s, const std::function<bool(char32_t)>& pred) {
  return !s.empty() && std::all_of(s.begin(), s.end(), pred);
}
bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool isLower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool isUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
// std::stol stops at the first character that is not a digit and throws if there is none at the
// start, so callers expecting pure numbers check with allOf first or rely on the stage having only
// digits.
long numberOf(std::u32string_view s) { return std::stol(toUtf8(s)); }

// Every token of `texts` texts of a lesson and kind, drawn from one seeded source.
std::vector<std::vector<std::u32string>> draw(int lesson, const char* kind, int texts = 300) {
  // The source is created once, outside the loop, so the texts differ from one another while the
  // whole sample is the same on each run. Seeding it per text would repeat one text and make the
  // measured shares meaningless.
  SeededRandom random(7);
  std::vector<std::vector<std::u32string>> out;
  for (int i = 0; i < texts; ++i) out.push_back(tokens(practiceText(WordList::builtIn(), lessonAt(lesson), kind, random)));
  return out;
}

TEST(Lessons, KeysAccumulateInOrderOfFirstIntroduction) {
  struct Case {
    int id;
    const char* title;
    std::u32string newKeys;
    std::u32string keys;  // empty: only the count is checked
    std::size_t keyCount;
    const char* stage;
  };
  // The key counts build on each other: 26 letters plus ; , . / make 30 at the capitals lesson,
  // ten digits make 40, ? ! - make 43 and eight symbols make 51. An empty newKeys here means the
  // lesson must drill its whole key set.
  const Case cases[] = {
      {0, "Home keys \u00b7 F J", U"fj", U"fj", 2, "letters"},
      {3, "Home keys \u00b7 A ;", U"a;", U"fjdksla;", 8, "letters"},
      {5, "Home row review", U"fjdksla;gh", U"fjdksla;gh", 10, "letters"},
      {14, "Bottom row \u00b7 X ,", U"x,", U"", 26, "letters"},
      {18, "Capitals & Shift", U"", U"", 30, "caps"},
      {19, "Numbers \u00b7 1\u20130", U"1234567890", U"", 40, "numbers"},
      {20, "Punctuation \u00b7 . , ? !", U"?!-", U"", 43, "punct"},
      {21, "Symbols \u00b7 @ # $ %", U"@#$%&*()", U"", 51, "symbols"},
      {22, "Everything, mixed", U"", U"", 51, "mixed"},
  };
  ASSERT_EQ(lessons().size(), 23u);
  for (const Case& c : cases) {
    // The id serves as the index, so the table has to stay ordered by id without gaps.
    const Lesson& l = lessons()[c.id];
    EXPECT_EQ(l.id, c.id);
    EXPECT_EQ(l.title, c.title) << c.id;
    EXPECT_EQ(l.keys.size(), c.keyCount) << c.id;
    if (!c.keys.empty()) {
      EXPECT_EQ(l.keys, c.keys) << c.id;
    }
    // A review lesson drills every key so far.
    EXPECT_EQ(l.newKeys, c.newKeys.empty() ? l.keys : c.newKeys) << c.id;
    EXPECT_EQ(l.stage, c.stage) << c.id;
    // The letters are the part of the keys that words can be built from; marks such as ; are left
    // out, even where the lesson teaches them.
    EXPECT_TRUE(std::all_of(l.letters.begin(), l.letters.end(), isLower)) << c.id;
  }
  EXPECT_EQ(lessons()[22].letters.size(), 26u);
  std::u32string sorted = lessons()[22].keys;
  // adjacent_find sees only neighbouring equals, so the keys must be sorted first.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no key twice";
  // Ids outside the table are clamped to the first or last lesson instead of failing.
  EXPECT_EQ(lessonAt(-4).id, 0);
  EXPECT_EQ(lessonAt(99).id, 22);
}

TEST(Lessons, RealWordsNeedTwelveCandidates) {
  struct Case {
    int lesson;
    std::size_t atLeast, atMost;
  };
  // Lessons 1–3 have no candidate words (f j d k s l hold no vowel); from lesson 4 on there are
  // 16 or more.
  const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 16, 2500}, {10, 100, 2500}, {16, 2000, 2500}};
  for (const Case& c : cases) {
    const auto n = lessonWordCandidates(WordList::builtIn(), lessons()[c.lesson].letters).size();
    EXPECT_GE(n, c.atLeast) << "lesson " << c.lesson + 1;
    EXPECT_LE(n, c.atMost) << "lesson " << c.lesson + 1;
  }
  SeededRandom random;
  // With no candidates the result is empty rather than a list of filler, which leaves the caller
  // to fall back to letter groups.
  EXPECT_FALSE(lessonWords(WordList::builtIn(), lessons()[2].letters, 32, random));
  const auto words = lessonWords(WordList::builtIn(), lessons()[3].letters, 32, random);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->size(), 32u);
  // The semicolon belongs to this lesson's keys but not to its letters, so it must not occur in a
  // word.
  const auto inLesson = [](char32_t c) { return std::u32string_view(U"fjdksla").find(c) != std::u32string_view::npos; };
  for (const auto& w : *words) EXPECT_TRUE(w.size() >= 2 && allOf(w, inLesson)) << toUtf8(w);
  // A list with 11 fitting words yields nothing; with 12 it does.
  const WordList eleven = WordList::parse("aa\nab\nba\nbb\naab\naba\nabb\nbaa\nbab\nbba\nbbb\na\nabc\n");
  EXPECT_FALSE(lessonWords(eleven, U"ab", 5, random));
  const WordList twelve = WordList::parse("aa\nab\nba\nbb\naab\naba\nabb\nbaa\nbab\nbba\nbbb\naaaa\n");
  EXPECT_TRUE(lessonWords(twelve, U"ab", 5, random));
}

TEST(PseudoWords, GroupLengthsAndTheFocusShare) {
  SeededRandom random(3);
  std::size_t focusChars = 0, allChars = 0;
  std::array<int, 6> lengths{};
  for (int i = 0; i < 200; ++i) {
    // The focus key z is not in the pool, so each z found must have come from the focus draw and
    // the share can be counted directly.
    const auto groups = tokens(pseudoWords(U"abcdefghij", U"z", 30, random));
    ASSERT_EQ(groups.size(), 30u);
    for (const auto& g : groups) {
      // This must be an ASSERT and come before the increment, since the length is used as an index
      // into an array of six.
      ASSERT_TRUE(g.size() >= 2 && g.size() <= 5) << toUtf8(g);
      ++lengths[g.size()];
      focusChars += std::count(g.begin(), g.end(), U'z');
      allChars += g.size();
    }
  }
  // About 6000 groups of 3.5 characters on average make some 21,000 characters, enough for the
  // 0.02 tolerance.
  EXPECT_NEAR(double(focusChars) / double(allChars), 0.55, 0.02);
  // The four lengths from 2 to 5 are equally likely, so each should take a quarter of the 6000
  // groups.
  for (std::size_t n = 2; n <= 5; ++n) EXPECT_NEAR(lengths[n] / 6000.0, 0.25, 0.03) << n;
  // Without a focus set every character comes from the pool.
  const auto plain = pseudoWords(U"q", U"", 10, random);
  EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [](char32_t c) { return c == U'q' || c == U' '; }));
}

TEST(PracticeText, DrillsOfTheLetterStages) {
  struct Case {
    int lesson;
    const char* kind;
    std::u32string_view allowed;
  };
  // Lesson numbers here are indexes. The second row asks for words where none exist and must still
  // receive full-length letter groups; the fourth allows the 30 keys of the capitals lesson
  // without any upper-case letter.
  const Case cases[] = {
      {0, "keys", U"fj"},
      {0, "words", U"fj"},    // no real word of f and j: the same letter groups
      {2, "words", U"fjdksl"},
      {18, "keys", U"abcdefghijklmnopqrstuvwxyz;,./"},  // capitals drilled lower case
      {22, "keys", U""},  // anything of the 51 keys
  };
  for (const Case& c : cases) {
    for (const auto& text : draw(c.lesson, c.kind, 50)) {
      // A drill has 32 groups for both kinds of text.
      ASSERT_EQ(text.size(), 32u) << c.lesson << c.kind;
      for (const auto& group : text) {
        EXPECT_TRUE(group.size() >= 2 && group.size() <= 5) << toUtf8(group);
        const std::u32string_view keys = c.allowed.empty() ? std::u32string_view(lessons()[c.lesson].keys) : c.allowed;
        for (char32_t ch : group) EXPECT_NE(keys.find(ch), keys.npos) << c.lesson << " " << toUtf8(group);
      }
    }
  }
}

TEST(PracticeText, SharesOfTheDressedStages) {
  struct Case {
    const char* name;
    int lesson;
    const char* kind;
    std::function<bool(const std::u32string&)> counts;  // the tokens whose share is measured
    double share;
  };
  // Each predicate looks at one end of a token, because the mark or symbol is attached to the
  // word. The shares are per token, not per text.
  const Case cases[] = {
      {"lesson 19 words: capitalised", 18, "words", [](const auto& t) { return isUpper(t[0]); }, 0.4},
      {"lesson 20 words: numbers", 19, "words", [](const auto& t) { return allOf(t, isDigit); }, 0.25},
      {"lesson 20 keys: numbers", 19, "keys", [](const auto& t) { return allOf(t, isDigit); }, 1.0},
      {"lesson 21 keys: a mark after the word", 20, "keys",
       [](const auto& t) { return std::u32string_view(U"?!-").find(t.back()) != std::u32string_view::npos; }, 0.6},
      {"lesson 22 keys: a symbol after the word", 21, "keys",
       [](const auto& t) { return std::u32string_view(U"@#$%&*()").find(t.back()) != std::u32string_view::npos; },
       0.6},
      {"lesson 22 words: a symbol in front", 21, "words",
       [](const auto& t) { return std::u32string_view(U"@#$%&*()").find(t[0]) != std::u32string_view::npos; }, 0.3},
      {"lesson 23 words: numbers", 22, "words",
       [](const auto& t) { return allOf(std::u32string_view(t).substr(0, t.size() - (isDigit(t.back()) ? 0 : 1)), isDigit); },
       0.15},
  };
  for (const Case& c : cases) {
    std::size_t hits = 0, all = 0;
    // With the default 300 texts of 32 tokens this gives 9600 samples. At a share of 0.4 the
    // standard error is about 0.005, so the tolerance of 0.025 leaves ample room.
    for (const auto& text : draw(c.lesson, c.kind)) {
      ASSERT_EQ(text.size(), 32u) << c.name;
      for (const auto& t : text) hits += c.counts(t), ++all;
    }
    EXPECT_NEAR(double(hits) / double(all), c.share, 0.025) << c.name;
  }
}

TEST(PracticeText, RangesAndShapesOfEachStage) {
  for (const auto& text : draw(19, "keys", 100))
    for (const auto& t : text) EXPECT_TRUE(numberOf(t) >= 10 && numberOf(t) <= 909) << toUtf8(t);
  // The start values lie outside the possible range, so the first number found replaces both. If
  // no number turned up, highest would stay 0 and the last of the three checks below would fail.
  long lowest = 1 << 20, highest = 0;
  for (const auto& text : draw(19, "words", 400))
    for (const auto& t : text)
      if (allOf(t, isDigit)) lowest = std::min(lowest, numberOf(t)), highest = std::max(highest, numberOf(t));
      else EXPECT_TRUE(allOf(t, isLower)) << toUtf8(t);
  EXPECT_GE(lowest, 10);
  EXPECT_LE(highest, 9009);
  EXPECT_GT(highest, 8500) << "numbers reach up to 9009";

  for (const auto& text : draw(18, "keys", 100))
    for (const auto& t : text) EXPECT_FALSE(std::any_of(t.begin(), t.end(), isUpper)) << toUtf8(t);

  // Lesson 21 words: a capital first, marks only between words, a capital after every sentence end.
  std::size_t commas = 0, ends = 0, gaps = 0;
  for (const auto& text : draw(20, "words")) {
    EXPECT_TRUE(isUpper(text.front()[0]));
    EXPECT_TRUE(isLower(text.back().back())) << toUtf8(text.back());
    // Only the 31 gaps between words are examined, which guarantees a following word for the
    // capital check. The two shares below are therefore per gap and not per word.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      const char32_t last = text[i].back();
      ++gaps;
      commas += last == U',';
      if (last == U'.' || last == U'?' || last == U'!') {
        ++ends;
        EXPECT_TRUE(isUpper(text[i + 1][0])) << toUtf8(text[i + 1]);
      }
    }
  }
  EXPECT_NEAR(double(commas) / double(gaps), 0.06, 0.015);
  EXPECT_NEAR(double(ends) / double(gaps), 0.08, 0.015);

  // Lesson 23 words: numbers 1 … 900, no mark after the last word.
  for (const auto& text : draw(22, "words", 200)) {
    EXPECT_TRUE(isUpper(text.front()[0]) || isDigit(text.front()[0]));
    EXPECT_TRUE(isLower(text.back().back()) || isDigit(text.back().back()));
    for (const auto& t : text) {
      std::u32string_view core(t);
      // One trailing mark is removed so that "37," is range-checked as 37. A token with a symbol
      // in front still holds a non-digit and skips the range check.
      if (!isDigit(core.back()) && !isLower(core.back())) core.remove_suffix(1);
      if (allOf(core, isDigit)) {
        EXPECT_TRUE(numberOf(core) >= 1 && numberOf(core) <= 900) << toUtf8(t);
      }
    }
  }
}

TEST(WeakKeyDrill, FocusKeysLowerCasedAndMixedWithTheHomeRow) {
  SeededRandom random(11);
  std::size_t focus = 0, all = 0;
  for (int i = 0; i < 200; ++i) {
    // The capital Q must come out as q. The rest of the pool is the focus keys plus asdfjkl, nine
    // entries in all.
    const auto groups = tokens(weakKeyDrill({U'Q', U'z'}, random));
    ASSERT_EQ(groups.size(), 28u);
    for (const auto& g : groups)
      for (char32_t c : g) {
        ASSERT_NE(std::u32string_view(U"qzasdfjkl").find(c), std::u32string_view::npos) << toUtf8(g);
        focus += c == U'q' || c == U'z';
        ++all;
      }
  }
  // 55 % from the focus, and 2 of the 9 pool entries of the rest.
  EXPECT_NEAR(double(focus) / double(all), 0.55 + 0.45 * 2 / 9, 0.02);
  // Without weak keys the drill falls back to home-row keys instead of returning nothing usable.
  const auto fallback = weakKeyDrill({}, random);
  EXPECT_TRUE(std::all_of(fallback.begin(), fallback.end(),
                          [](char32_t c) { return std::u32string_view(U"fjasdkl ").find(c) != std::u32string_view::npos; }));
}

// Only the fields the statistics depend on are set; tests that must tell runs apart by time fill
// in the timestamp themselves.
TestResult run(const std::string& label, int wpm, int acc, bool invalid = false, const std::string& mode = "practice") {
  TestResult r;
  r.mode = mode;
  r.modeLabel = label;
  r.wpm = wpm;
  r.accuracy = acc;
  r.invalid = invalid;
  return r;
}

TEST(LessonStats, LabelsAreParsedAsWritten) {
  // The label number is one higher than the id, and both the number and a following kind are
  // required. Numbers beyond the 23 lessons, a missing kind and trailing letters as in "L12x" give
  // no lesson rather than a clamped one.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"practice L1 keys", 0},    {"practice L23 words", 22}, {"practice L4 words", 3},
      {"practice L24 keys", {}},  {"practice L0 keys", {}},   {"practice L4", {}},
      {"practice weak keys", {}}, {"practice Lx keys", {}},   {"time 30", {}},
      {"practice L12x keys", {}},
  };
  for (const auto& [label, id] : cases) EXPECT_EQ(lessonOfLabel(label), id) << label;
}

// The head names the lesson being typed, or the drill: a drill is never shown as the stored lesson.
TEST(LessonStats, TheHeadNamesTheLessonOrTheDrillOfTheLabel) {
  struct Case {
    const char* label;
    int stored;
    std::optional<int> lesson;
    const char* title;
  };
  // A lesson in the label wins over the stored one. Another practice label is a drill, titled with
  // the rest of the label and without a lesson. Only a label that is not a practice label falls
  // back to the stored lesson.
  const Case cases[] = {
      {"practice L4 keys", 20, 3, "Home keys \u00b7 A ;"},
      {"practice weak keys", 20, {}, "Drill \u00b7 weak keys"},
      {"practice letter pairs", 0, {}, "Drill \u00b7 letter pairs"},
      {"", 20, 20, "Punctuation \u00b7 . , ? !"},  // before any practice text
      {"time 30", 2, 2, "Home keys \u00b7 S L"},
  };
  for (const Case& c : cases) {
    const PracticeHead head = practiceHead(c.label, c.stored);
    EXPECT_EQ(head.lesson, c.lesson) << c.label;
    EXPECT_EQ(head.title, c.title) << c.label;
    // A drill has no fixed key list of its own, so its keys stay empty.
    EXPECT_EQ(head.keys, c.lesson ? lessonAt(*c.lesson).newKeys : U"") << c.label;
  }
}

TEST(LessonStats, BestsRunsAndRowsFromValidPracticeResults) {
  const std::vector<TestResult> rows{
      run("practice L2 keys", 30, 99),
      run("practice L2 words", 45, 90),
      run("practice L2 keys", 80, 100, true),  // invalid: not counted at all
      run("time 30", 90, 100, false, "time"),
      run("practice weak keys", 50, 97),       // counted in rows, in no lesson
      run("practice L7 keys", 20, 85),
  };
  const LessonStats stats = lessonStats(rows);
  // Six results less the invalid one and the timed one leave four, in their original order, which
  // puts the weak-key drill at index 2.
  EXPECT_EQ(stats.rows.size(), 4u);
  EXPECT_EQ(stats.rows[2].modeLabel, "practice weak keys");
  EXPECT_EQ(stats.lessons[1], (LessonBest{45, 99, 2})) << "best speed and best accuracy of different runs";
  EXPECT_EQ(stats.lessons[6], (LessonBest{20, 85, 1}));
  EXPECT_EQ(stats.lessons[0], LessonBest{});

  // The list runs from newest to oldest, so the run added at the end is the oldest. Had it been
  // read, the best would be 99 wpm over 2001 runs.
  std::vector<TestResult> many(2000, run("practice L1 keys", 10, 80));
  many.push_back(run("practice L1 keys", 99, 99));  // the 2,001st newest is not read
  const LessonStats capped = lessonStats(many);
  EXPECT_EQ(capped.lessons[0], (LessonBest{10, 80, 2000}));
}

TEST(LessonStats, PassAndDoneRules) {
  const PracticeGoals goals{40, 95};
  // Both goals are inclusive, and a surplus in one does not make up for a shortfall in the other:
  // 90 wpm at 94 % still fails.
  EXPECT_TRUE(runPasses(40, 95, goals));
  EXPECT_FALSE(runPasses(39, 100, goals));
  EXPECT_FALSE(runPasses(90, 94, goals));
  // Each run meets one goal; together the lesson is done.
  const LessonStats stats = lessonStats({run("practice L3 keys", 50, 90), run("practice L3 keys", 30, 97)});
  // The bests are 50 wpm and 97 %, from two different runs. Nothing about being done is stored, so
  // raising the speed goal to 51 reopens the lesson.
  EXPECT_TRUE(lessonDone(stats.lessons[2], goals));
  EXPECT_FALSE(lessonDone(stats.lessons[2], PracticeGoals{51, 95})) << "a goal change re-evaluates";
  EXPECT_FALSE(lessonDone(LessonBest{}, PracticeGoals{5, 50})) << "no runs, not done";
}

TEST(LessonStats, TheBestBeforeARunLeavesThatRunOut) {
  TestResult latest = run("practice L2 keys", 60, 96);
  latest.timestamp = 5;
  TestResult older = run("practice L2 keys", 50, 98);
  older.timestamp = 4;
  const LessonStats stats = lessonStats({latest, older});
  // The newest run holds the best speed of 60, so leaving it out changes all three figures: speed
  // falls to 50, accuracy is that of the older run and the count drops to 1.
  EXPECT_EQ(bestBefore(stats, 1, latest), (LessonBest{50, 98, 1}));
  EXPECT_EQ(bestBefore(lessonStats({older}), 1, latest), (LessonBest{50, 98, 1})) << "not stored yet";
}

TEST(PracticeGoals, EntriesAreStoredWithinTheirBounds) {
  // Text that is not wholly a number gives the lower bound, so "12x" becomes 5 and not 12.
  // Surrounding blanks are ignored, fractions are rounded and the value is then clamped: 120 is
  // kept as a speed but becomes 100 as an accuracy.
  const std::tuple<const char*, int, int> cases[] = {
      // entry, wpm goal, accuracy goal
      {"3", 5, 50},  {"120", 120, 100}, {"", 5, 50},    {"abc", 5, 50}, {"42", 42, 50},
      {"97", 97, 97}, {" 60 ", 60, 60}, {"-20", 5, 50}, {"12x", 5, 50}, {"72.6", 73, 73},
  };
  for (const auto& [entry, wpm, acc] : cases) {
    EXPECT_EQ(wpmGoalFromEntry(entry), wpm) << entry;
    EXPECT_EQ(accGoalFromEntry(entry), acc) << entry;
  }
}

TEST(PracticeFigures, LiveFiguresWhileTyping) {
  // The keystroke times are all 0 because the elapsed time is passed in separately.
  const auto keys = [](std::initializer_list<bool> correct) {
    std::vector<Keystroke> out;
    for (bool c : correct) out.push_back({0, 0, U'a', U'a', c});
    return out;
  };
  struct Case {
    const char* name;
    std::u32string target, typed;
    std::vector<Keystroke> keystrokes;
    double elapsedMs;
    LiveFigures expected;
  };
  // Expected figures are wpm, accuracy and progress. In the second row 10 / 5 in a tenth of a
  // minute is 20 wpm, 10 of 12 keys is 83 % and 10 of 20 characters is 50 %. With no time elapsed
  // the speed is 0, unlike computeMetrics, which assumes one second. Progress follows the typed
  // length, so a mismatch still advances it, and an empty target gives 0.
  const Case cases[] = {
      {"before the first key", U"abcde", U"", {}, 0, {0, 0, 0}},
      {"10 characters in 6 s", U"abcdefghijklmnopqrst", U"abcdefghij", keys({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}),
       6000, {20, 83, 50}},
      {"no time yet", U"abc", U"a", keys({1}), 0, {0, 100, 33}},
      {"a mismatch does not count", U"abcd", U"abxd", keys({1, 1, 1}), 60000, {1, 100, 100}},
      {"empty target", U"", U"", keys({0}), 1000, {0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(liveFigures(c.target, c.typed, c.keystrokes, c.elapsedMs), c.expected) << c.name;
}

TEST(PracticeFigures, VerdictLines) {
  const PracticeGoals goals{40, 95};
  struct Case {
    int wpm, acc;
    LessonBest before;
    Verdict expected;
  };
  // The headline depends on both goals, the closing note only on the speed before this run. With
  // no earlier runs the note is empty; matching the old best of 42 already counts as a new best,
  // even at lower accuracy; a slower run is told the best to beat.
  const Case cases[] = {
      {42, 97, {}, {true, "Lesson passed \u2014 42 wpm \u00b7 97% (goal 40/95%)", ""}},
      {42, 90, {}, {false, "Keep going \u2014 42 wpm \u00b7 90%, goal is 40 wpm & 95%", ""}},
      {42, 97, {42, 99, 3}, {true, "Lesson passed \u2014 42 wpm \u00b7 97% (goal 40/95%)", "\u2605 new best"}},
      {30, 99, {42, 99, 3}, {false, "Keep going \u2014 30 wpm \u00b7 99%, goal is 40 wpm & 95%", "best 42"}},
  };
  for (const Case& c : cases) EXPECT_EQ(verdictFor(c.wpm, c.acc, goals, c.before), c.expected) << c.wpm;
}

TEST(PracticeFigures, ProblemKeysAreTheSixWorstWithEightPresses) {
  KeyStatsMap stats;
  const std::u32string keys = U"abcdefgh";
  // Key i has 10 hits and i misses at the same 100 ms, so the order rests on the error rate alone:
  // h misses 7 of 17 and c 2 of 12, while b and a fall outside the six.
  for (std::size_t i = 0; i < keys.size(); ++i)
    stats.at(keys[i], KeyStats{keys[i]}) = KeyStats{keys[i], 10, static_cast<int>(i), 1000, 10};
  // This key misses every time and would lead the list if the minimum of presses were not applied
  // first.
  stats.at(U'z', KeyStats{U'z'}) = KeyStats{U'z', 0, 7, 0, 0};  // 7 presses: left out
  const auto worst = problemKeys(stats);
  ASSERT_EQ(worst.size(), 6u);
  EXPECT_EQ(worst.front().ch, U'h');
  EXPECT_EQ(worst.back().ch, U'c');
  // Ten hits in 17 presses are 58.8 %, shown as 59, and 1000 ms over ten samples is 100 ms.
  EXPECT_EQ(problemKeyTip(worst.front()), "59% accuracy \u00b7 100ms");
}

}  // namespace
}  // namespace quillow::testing
