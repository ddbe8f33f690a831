// SPDX-License-Identifier: GPL-3.0-or-later
// The Bible section: the book table, the text document and chapter texts, the lab's figures and
// labels, and the store's chapter installation.
#include <gtest/gtest.h>

#include "bible/books.hpp"
#include "bible/lab.hpp"
#include "bible/text.hpp"
#include "test_support.hpp"
#include "text/unicode.hpp"

namespace quillow::testing {
namespace {

// Checks the Bible section from its fixed tables up to the store. Lookups and neighbour steps run
// on the book table alone, while the text tests pull chapters out of one document that is parsed
// once and shared. The lab tests build key logs and result rows by hand, so that speeds,
// accuracies and averages can be worked out on paper. The store tests run on a StoreRig, whose
// listener and recorded writes show what a single call published and saved.
const BibleText& kjv() {
  // A function-local static is initialised on the first call, so the whole document is parsed once
  // however many tests ask for it.
  static const std::optional<BibleText> text = loadEmbeddedBible();
  // ASSERT_NE and its kin return without a value and cannot stand in a function that returns a
  // reference, hence ADD_FAILURE.
  if (!text) ADD_FAILURE() << "the compiled-in text does not load";
  return *text;
}

TEST(BibleBooks, LookupsAndNeighbours) {
  ASSERT_EQ(bibleBooks().size(), 66u);
  const BibleBook* ps = bibleBook("Ps");
  ASSERT_NE(ps, nullptr);
  EXPECT_EQ(ps->name, "Psalms");
  EXPECT_EQ(ps->order, 19);
  EXPECT_EQ(ps->chapMeta.size(), 150u);
  // chapMeta is indexed from zero and chapters are numbered from one, so chapter 117 sits at index
  // 116.
  EXPECT_EQ(ps->chapMeta[116].c, 117);
  EXPECT_EQ(bibleBook("Xx"), nullptr);
  EXPECT_EQ(bibleBookIdOfName("Song of Solomon"), std::optional<std::string_view>("Ca"));
  EXPECT_EQ(bibleBookIdOfName("Ca"), std::nullopt);  // an id is not a name

  struct Case {
    const char* book;
    int chapter, step;
    std::optional<int> expected;
  };
  // A step that would leave the book gives no value, at either end. Obadiah has one chapter and so
  // no next one, Revelation 21 still has 22 ahead, and an unknown book id gives no value either.
  const Case cases[] = {
      {"Ge", 1, -1, std::nullopt}, {"Ge", 1, 1, 2},        {"Ge", 50, 1, std::nullopt},  // never into Exodus
      {"Ex", 1, -1, std::nullopt}, {"Ob", 1, 1, std::nullopt}, {"Re", 21, 1, 22},
      {"Xx", 1, 1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(neighbourChapter(c.book, c.chapter, c.step), c.expected) << c.book << " " << c.chapter << " " << c.step;
}

TEST(BibleBooks, TwoSectionsHoldEveryBookOnceAndTheCorpusLineCountsTheTable) {
  const auto sections = bibleSections();
  ASSERT_EQ(sections.size(), 2u);
  const auto books = bibleBooks();
  // A section is a range into the book table, so its last book is at first + count - 1. Malachi
  // closes the first section and Matthew opens the second.
  EXPECT_EQ(books[std::size_t(sections[0].first + sections[0].count - 1)].id, "Mal");
  EXPECT_EQ(books[std::size_t(sections[1].first)].id, "Mt");
  // next carries the end of the previous section. Each section has to start exactly there and the
  // last has to end at kBibleBookCount, which rules out gaps and overlaps at once.
  int next = 0;
  for (const BibleSection& s : sections) {
    EXPECT_EQ(s.first, next) << s.title;
    next = s.first + s.count;
  }
  EXPECT_EQ(next, kBibleBookCount);
  EXPECT_EQ(bibleCorpusLine(), "66 books \u00b7 1,189 chapters \u00b7 KJV");
}

TEST(BibleText, ChapterTextsWithVerseMarks) {
  const ChapterText gen1 = chapterText(&kjv(), "Ge", 1);
  EXPECT_EQ(gen1.text.size(), 4087u);
  EXPECT_EQ(gen1.marks.size(), 31u);
  ASSERT_GE(gen1.marks.size(), 2u);
  EXPECT_EQ(gen1.marks[0], (VerseMark{0, 1}));
  EXPECT_EQ(gen1.marks[1], (VerseMark{55, 2}));  // after the 54 characters of verse 1 and a blank
  EXPECT_EQ(toUtf8(gen1.text.substr(0, 56)), "In the beginning God created the heaven and the earth. A");
  // The word count comes from the chapter's table entry, not from the text extracted above.
  EXPECT_EQ(chapterMeta("Ge", 1)->words, 797);

  // Every verse starts right after one blank, and the marks' numbers are the stored ones.
  const ChapterText john8 = chapterText(&kjv(), "Joh", 8);
  // front() on an empty vector is undefined, so the test stops here if the chapter has no marks.
  ASSERT_FALSE(john8.marks.empty());
  EXPECT_EQ(john8.marks.front().n, 1);
  // The loop begins at the second mark because the first verse has no character before it to look
  // at.
  for (std::size_t i = 1; i < john8.marks.size(); ++i) EXPECT_EQ(john8.text[john8.marks[i].index - 1], U' ');

  // Beyond the last chapter, an unknown book, no document: no text and no marks.
  for (const ChapterText& none : {chapterText(&kjv(), "Ge", 51), chapterText(&kjv(), "Xx", 1),
                                  chapterText(nullptr, "Ge", 1)}) {
    EXPECT_TRUE(none.text.empty());
    EXPECT_TRUE(none.marks.empty());
  }
}

TEST(BibleText, Psalm119IsTheLongestChapter) {
  // Keeps a pointer to the entry itself and a view of the book's id, so both need the table to
  // outlive the loop. The strict comparison below would keep the earlier chapter on a tie.
  const ChapterMeta* longest = nullptr;
  std::string_view book;
  for (const BibleBook& b : bibleBooks())
    for (const ChapterMeta& m : b.chapMeta)
      if (!longest || m.chars > longest->chars) {
        longest = &m;
        book = b.id;
      }
  ASSERT_NE(longest, nullptr);
  EXPECT_EQ(book, "Ps");
  EXPECT_EQ(longest->c, 119);
  const ChapterText ps119 = chapterText(&kjv(), "Ps", 119);
  EXPECT_EQ(ps119.text.size(), 12994u);
  EXPECT_EQ(ps119.marks.size(), 176u);
}

TEST(BibleText, ParsesTheDocumentShapeAndRejectsDamage) {
  // The JSON escapes are decoded before positions are counted: the first verse becomes 16
  // characters, the joining blank is at index 16, and the next verse starts at 17. Its mark keeps
  // the stored number 3 although it is the second verse in the list. A book without chapters is
  // accepted and gives an empty text.
  const auto doc = BibleText::parse(
      R"({"Xy": {"1": [[1, "skipped"]]}, "Ob": {"1": [[1, "A \"quoted\" word\u0021"], [3, "Third."]]}, "Ge": {}})");
  ASSERT_TRUE(doc.has_value());
  const ChapterText ob = chapterText(&*doc, "Ob", 1);
  EXPECT_EQ(toUtf8(ob.text), "A \"quoted\" word! Third.");
  EXPECT_EQ(ob.marks, (std::vector<VerseMark>{{0, 1}, {17, 3}}));
  EXPECT_TRUE(chapterText(&*doc, "Ge", 1).text.empty());

  // Each entry breaks one rule: no input, an unclosed string, a chapter key that is no number, a
  // verse number given as a string, text after the closing brace, a character outside ASCII. In
  // the last one the raw literal passes the escape on undecoded, so the parser has to check the
  // decoded character and not just the input bytes.
  const char* damaged[] = {
      "",
      R"({"Ob": {"1": [[1, "unterminated]]}})",
      R"({"Ob": {"one": [[1, "x"]]}})",
      R"({"Ob": {"1": [["1", "x"]]}})",
      R"({"Ob": {"1": [[1, "x"]]}} trailing)",
      R"({"Ob": {"1": [[1, "\u00e9"]]}})",  // not ASCII
  };
  for (const char* json : damaged) EXPECT_FALSE(BibleText::parse(json).has_value()) << json;
}

// Builds the key log of a steady typist, with one key every stepMs and the first at stepMs rather
// than zero. At index wrongAt a wrong '#' goes in ahead of the right key. Both carry the same
// index, and the miss takes a step of its own, so later keys move back by one step. The default
// SIZE_MAX matches no index, which gives a log without misses.
std::vector<Keystroke> keysFor(std::u32string_view typed, double stepMs, std::size_t wrongAt = SIZE_MAX) {
  std::vector<Keystroke> keys;
  double t = 0;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (i == wrongAt) keys.push_back({t += stepMs, i, typed[i], U'#', false});
    keys.push_back({t += stepMs, i, typed[i], typed[i], true});
  }
  return keys;
}

// Joins n copies of a four-letter word with single blanks, giving 5n - 1 characters, and nothing
// for n = 0. Word k, counted from zero, therefore starts at index 5k, which makes the window
// positions below easy to work out.
std::u32string words(int n) {
  std::u32string text;
  for (int i = 0; i < n; ++i) text += (i ? U" " : U"") + std::u32string(U"word");
  return text;
}

TEST(BibleLab, RollingWindowByCase) {
  const std::u32string long300 = words(300);  // 1,499 characters
  struct Case {
    const char* name;
    std::u32string target;
    std::size_t typed;
    std::vector<Keystroke> keys;
    RollingFigures expected;
  };
  // Expected figures are speed, accuracy, words typed and window size. Speed counts five
  // characters as a word: 7 characters are 1.4 words, and in 1.2 s that makes 70 a minute. The
  // miss adds an eighth key, so the span grows to 1.4 s and the speed drops to 60, while 7 right
  // keys of 8 are 87.5 percent, rounded to 88. A single key spans no time and gives speed 0. For
  // 300 words, 249.8 words in 124.8 s give 120.
  const Case cases[] = {
      {"nothing typed", U"abc def", 0, {}, {0, 100, 0, 250}},
      {"one keystroke", U"abc def", 1, keysFor(U"a", 100), {0, 100, 1, 250}},
      // 7 characters in 1.2 s (the first key's time does not count)
      {"two words", U"abc def", 7, keysFor(U"abc def", 200), {70, 100, 2, 250}},
      {"a miss in the window", U"abc def", 7, keysFor(U"abc def", 200, 3), {60, 88, 2, 250}},
      // The window of the last 250 words starts after the 50th space (index 250): only its 1,249
      // characters count, typed in 1,248 steps of 100 ms.
      {"300 words", long300, long300.size(), keysFor(long300, 100), {120, 100, 300, 250}},
      // The keys before the window start do not count, the miss among them neither.
      {"300 words, miss before the window", long300, long300.size(), keysFor(long300, 100, 10), {120, 100, 300, 250}},
  };
  for (const Case& c : cases) {
    // The typed text is a prefix of the target, since misses live in the key log alone. The view
    // points into c.target and copies nothing.
    const auto typed = std::u32string_view(c.target).substr(0, c.typed);
    EXPECT_EQ(rollingWindow(c.target, typed, c.keys), c.expected) << c.name;
  }
}

TEST(BibleLab, TotalsCountValidBibleRunsOnly) {
  auto run = [](std::string mode, int wpm, int acc, bool invalid) {
    TestResult r;
    r.mode = std::move(mode);
    r.wpm = wpm;
    r.accuracy = acc;
    r.invalid = invalid;
    return r;
  };
  // Without rows there is nothing to divide by, and all four figures are zero.
  EXPECT_EQ(bibleTotals({}), (BibleTotals{0, 0, 0, 0}));
  // The invalid row and the timed row both have a higher speed than the two that count, so letting
  // either through would change the best speed as well as the averages.
  const std::vector<TestResult> rows{run("bible", 40, 95, false), run("bible", 51, 90, false),
                                     run("bible", 99, 100, true), run("time", 120, 100, false)};
  EXPECT_EQ(bibleTotals(rows), (BibleTotals{46, 51, 93, 2}));  // 45.5 and 92.5 round up
}

TEST(BibleLab, ChapterLabelsReadBack) {
  EXPECT_EQ(chapterLabel("Ca", 2), "bible Song of Solomon 2");
  struct Case {
    const char* label;
    std::optional<ChapterLabel> expected;
  };
  // Book names may contain blanks or begin with a digit, so the chapter has to be read from the
  // end of the label. A label without a chapter, with an unknown book, with letters after the
  // number or with another prefix gives no value.
  const Case cases[] = {
      {"bible Song of Solomon 2", ChapterLabel{"Ca", 2}},
      {"bible 1 John 5", ChapterLabel{"1Jo", 5}},
      {"bible Psalms 119", ChapterLabel{"Ps", 119}},
      {"bible Genesis", std::nullopt},
      {"bible Hezekiah 3", std::nullopt},
      {"bible Genesis 3x", std::nullopt},
      {"source main.cpp", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseChapterLabel(c.label), c.expected) << c.label;
}

TEST(BibleStore, InstallingAChapterIsOneUpdate) {
  StoreRig rig;
  int updates = 0;
  FieldSet fields;
  // The listener keeps the count and the fields of the latest update, so the test can tell one
  // combined update from several small ones.
  rig.store.setListener([&](const FieldSet& f) {
    ++updates;
    fields = f;
  });
  // Starting on the other tab makes the later check for "type" meaningful. The counter is then
  // reset so that this change is not counted with the installation.
  rig.store.setBibleTab("browse");
  updates = 0;
  // The second mark is 11 because the first verse has 10 characters and one blank follows it.
  rig.store.installBibleChapter({"Ru", 2}, U"Verse one. Verse two.", {{0, 1}, {11, 2}});
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(has(fields, Field::Target) && has(fields, Field::VerseMarks) && has(fields, Field::Settings));
  // s refers to the store's live state, so the checks after the later installations read the new
  // values without fetching it again.
  const StoreState& s = rig.s();
  EXPECT_EQ(s.currentBible, (std::optional<BibleRef>(BibleRef{"Ru", 2})));
  EXPECT_EQ(s.target, U"Verse one. Verse two.");
  EXPECT_EQ(s.verseMarks, (std::vector<VerseMark>{{0, 1}, {11, 2}}));
  EXPECT_EQ(s.chapterTitle, "Ruth 2");
  EXPECT_EQ(s.modeLabel, "bible Ruth 2");
  EXPECT_EQ(s.language, "bible");
  EXPECT_EQ(s.screen, ScreenId::Bible);
  EXPECT_EQ(s.bibleTab, "type");
  EXPECT_EQ(s.status, Status::Idle);
  EXPECT_EQ(s.settings.mode, Mode::Bible);
  EXPECT_EQ(s.settings.bibleBook, "Ru");
  EXPECT_EQ(s.settings.bibleChapter, 2);
  ASSERT_FALSE(rig.prefs.writes.empty());
  EXPECT_EQ(rig.prefs.writes.back().first, "settings");
  EXPECT_EQ(rig.prefs.writes.back().second["bibleBook"], "Ru");

  // A missing chapter stands in with one line and no marks; an unknown book changes nothing.
  rig.store.installBibleChapter({"Ge", 51}, U"", {{0, 1}});
  EXPECT_EQ(s.target, kChapterUnavailable);
  EXPECT_TRUE(s.verseMarks.empty());
  EXPECT_EQ(s.modeLabel, "bible Genesis 51");
  updates = 0;
  rig.store.installBibleChapter({"Xx", 1}, U"text", {});
  rig.store.openBibleChapter("Xx", 1);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(s.modeLabel, "bible Genesis 51");
  // The unknown book has to be refused before the chapter is asked for, so no such request may
  // appear among the recorded calls.
  EXPECT_TRUE(std::none_of(rig.sections.calls.begin(), rig.sections.calls.end(),
                           [](const std::string& c) { return c.starts_with("bible Xx"); }));
}

TEST(BibleStore, HidingTheSectionWhileShownLeavesForTyping) {
  StoreRig rig;
  // The section starts hidden, so this first toggle shows it.
  rig.store.toggleBibleVisible();
  EXPECT_TRUE(rig.s().settings.bibleVisible);
  rig.store.installBibleChapter({"Ru", 1}, U"In the days", {{0, 1}});
  // Two typed characters give the parked test a position that can be recognised below.
  rig.typeText(U"In");
  rig.store.toggleBibleVisible();
  EXPECT_FALSE(rig.s().settings.bibleVisible);
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_EQ(rig.s().settings.mode, Mode::Time);
  ASSERT_TRUE(rig.s().savedBible.has_value());  // parked through the section switch
  EXPECT_EQ(rig.s().savedBible->typedLength, 2u);

  // Shown again: the entry comes back, the screen stays.
  rig.store.setScreen(ScreenId::History);
  // Showing the section again does not lead back into it, and hiding it from a screen other than
  // its own leaves that screen alone.
  rig.store.toggleBibleVisible();
  EXPECT_TRUE(rig.s().settings.bibleVisible);
  EXPECT_EQ(rig.s().screen, ScreenId::History);
  rig.store.toggleBibleVisible();
  EXPECT_EQ(rig.s().screen, ScreenId::History);  // hidden elsewhere: nothing else happens
}

}  // namespace
}  // namespace quillow::testing
