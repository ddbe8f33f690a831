// SPDX-License-Identifier: GPL-3.0-or-later
// The session engine: strict input, deletions, clock, pauses and the end of a test.
#include <gtest/gtest.h>

#include "test_support.hpp"

namespace quillow::testing {
namespace {

// Sends keys, deletions and ticks to the store and checks the session they leave behind. A right
// key moves the caret, a wrong one fills an error buffer that blocks progress until it is deleted,
// and the last right key ends a words or custom text. Ticks compare the clock with the session:
// they end a time test and pause an idle lab session, so moving the clock alone does neither.
// Calls to the lab sections are recorded by the rig, which lets the tests check what the store
// asked for and when.
TEST(SessionEngine, WrongKeysWaitInTheErrorBufferUntilDeleted) {
  StoreRig rig;
  rig.startCustom("ab cd");
  rig.store.type(U'x');
  rig.store.type(U'a');  // right character, but an error is pending
  EXPECT_EQ(rig.typed(), "");
  EXPECT_EQ(rig.errors(), "xa");
  ASSERT_EQ(rig.s().keystrokes.size(), 2u);
  for (const auto& k : rig.s().keystrokes) {
    EXPECT_FALSE(k.correct);
    EXPECT_EQ(k.index, 0u);
    // Both keys are recorded against the character at the caret, so the 'a' counts as wrong
    // although it matches what was expected.
    EXPECT_EQ(k.expected, U'a');
  }
  rig.store.backspace();
  rig.store.type(U'a');
  EXPECT_EQ(rig.typed(), "") << "one deletion leaves one error pending";
  rig.store.backspaceWord();  // clears every pending error at once
  EXPECT_EQ(rig.errors(), "");
  rig.store.type(U'a');
  EXPECT_EQ(rig.typed(), "a");
  // Deletions are counted by call and not by character: the word deletion removed two errors and
  // adds one.
  EXPECT_EQ(rig.s().backspaces, 2);
}

TEST(SessionEngine, BackspaceOnAnEmptySessionIsNotCounted) {
  StoreRig rig;
  rig.startCustom("abc");
  rig.store.backspace();
  rig.store.backspaceWord();
  EXPECT_EQ(rig.s().backspaces, 0);
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_FALSE(rig.s().startTime.has_value()) << "a deletion never starts a session";
}

TEST(SessionEngine, BackspaceWordRemovesTrailingBlanksThenOneWord) {
  struct Case {
    std::string typed;
    std::string left;
  };
  // Blanks go first, then the word before them: "one two\n  " loses two spaces and the line break,
  // then "two", and keeps the space after "one".
  const Case cases[] = {
      {"one two ", "one "},
      {"one two", "one "},
      {"one", ""},
      {"one two\n  ", "one "},
      {"a  b", "a  "},
  };
  for (const auto& c : cases) {
    StoreRig rig;
    // The extra "zz" keeps the text unfinished once the case is typed; a finished session would
    // ignore the deletion.
    rig.startCustom(c.typed + "zz", true);
    rig.typeText(fromUtf8(c.typed));
    ASSERT_EQ(rig.typed(), c.typed);
    rig.store.backspaceWord();
    EXPECT_EQ(rig.typed(), c.left) << "after " << c.typed;
    EXPECT_EQ(rig.s().backspaces, 1);
  }
}

TEST(SessionEngine, WordTestEndsOnTheLastCharacterWithoutATrailingBlank) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "words"}, {"wordsOption", 10}});
  const std::u32string target = rig.s().target;
  // Ten words have nine blanks between them, so a tenth would be a trailing one that had to be
  // typed to finish.
  ASSERT_EQ(std::count(target.begin(), target.end(), U' '), 9);
  rig.typeText(target.substr(0, target.size() - 1), 100);
  EXPECT_EQ(rig.s().status, Status::Running);
  rig.store.type(U'#');  // a wrong last character does not end the test
  rig.store.type(target.back());
  EXPECT_EQ(rig.s().status, Status::Running);
  // Two deletions, because the right character typed after the '#' also landed in the error
  // buffer.
  rig.store.backspace();
  rig.store.backspace();
  rig.store.type(target.back());
  ASSERT_EQ(rig.s().status, Status::Finished);
  // The first key starts the clock, so a text of 50 characters takes 49 steps, 4900 ms. The wrong
  // keys and deletions happen at the reading of the last key and add no time.
  EXPECT_DOUBLE_EQ(rig.s().durationMs, (target.size() - 1) * 100.0);
  EXPECT_EQ(rig.s().result->modeLabel, "words 10");
}

TEST(SessionEngine, TimeTestEndsWithExactlyItsDurationAndKeepsLateKeys) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "time"}, {"timeOption", 15}});
  const std::u32string target = rig.s().target;
  rig.clock.now = 10'000;
  std::size_t i = 0;
  // One key every 200 ms for 15.05 s; ticks come every 100 ms, offset by 50 ms.
  for (double t = 10'000; t <= 25'050; t += 50) {
    rig.clock.now = t;
    // The comma keeps ++i under the if, so i counts exactly the keys sent: 76 of them, from 10000
    // to 25000.
    if (static_cast<long>(t) % 200 == 0) rig.store.type(rig.s().target[rig.s().typedLength]), ++i;
    if (static_cast<long>(t) % 100 == 50) rig.store.tick();
    if (rig.s().status == Status::Finished) break;
  }
  ASSERT_EQ(rig.s().status, Status::Finished);
  EXPECT_DOUBLE_EQ(rig.clock.now, 25'050);
  // The tick at 24950 is 50 ms early and the next one, at 25050, is 50 ms late; the result is cut
  // to the 15 s asked for.
  EXPECT_DOUBLE_EQ(rig.s().result->durationMs, 15'000);
  EXPECT_EQ(rig.s().keystrokes.size(), i) << "the key at 15000 ms, before the ending tick, is recorded";
  EXPECT_DOUBLE_EQ(rig.s().keystrokes.back().t, 15'000);
  EXPECT_EQ(rig.s().secondsLeft, 0);
  EXPECT_EQ(rig.s().result->timeline.size(), 15u);
}

TEST(SessionEngine, TimeTextGrowsBeforeItRunsOut) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "time"}, {"timeOption", 1}});
  const std::u32string first = rig.s().target;
  while (rig.s().typedLength + 41 <= first.size()) rig.store.type(rig.s().target[rig.s().typedLength]);
  EXPECT_EQ(rig.s().target, first) << "not yet within 40 characters of the end";
  // The loop stops with 40 characters left, for example 160 typed of 200. This key leaves 39, and
  // that makes the text grow.
  rig.store.type(rig.s().target[rig.s().typedLength]);
  ASSERT_GT(rig.s().target.size(), first.size() + 1);
  // The old text stays as the start of the new one, joined by a single blank, so positions already
  // typed keep their meaning.
  EXPECT_EQ(rig.s().target.substr(0, first.size() + 1), first + U' ');
}

TEST(SessionEngine, TabTypesTheBlanksAtTheCaretInCodeText) {
  StoreRig rig;
  rig.startCustom("x\n        y", true);
  rig.store.typeIndent();
  EXPECT_TRUE(rig.s().keystrokes.empty()) << "no blank at the caret: Tab records nothing";
  rig.typeText(U"x\n");
  rig.store.typeIndent();
  // Two typed keys plus eight blanks: Tab records one keystroke for each blank it types.
  EXPECT_EQ(rig.s().keystrokes.size(), 10u);
  EXPECT_EQ(rig.typed(), "x\n        ");
  rig.store.type(U'y');
  EXPECT_EQ(rig.s().status, Status::Finished);
}

TEST(SessionEngine, CodeLabSessionPausesAfterThreeIdleSecondsAndResumesOnAKey) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "source"}});
  ASSERT_EQ(rig.s().target, kSourcePlaceholder);
  // Keys every 500 ms from 1000 to 5000, with the 100 ms tick running in between.
  std::size_t next = 0;
  for (double t = 1000; t <= 5000; t += 100) {
    rig.clock.now = t;
    if (static_cast<long>(t) % 500 == 0) rig.store.type(kSourcePlaceholder[next++]);
    else rig.store.tick();
  }
  EXPECT_EQ(rig.s().status, Status::Running);
  // The last key came at 5000, so this tick sees 2950 ms of idleness and the one at 8050 sees
  // 3050. The live pause starts at the tick that notices it.
  rig.clock.now = 7950;
  rig.store.tick();
  EXPECT_EQ(rig.s().status, Status::Running);
  rig.clock.now = 8050;
  rig.store.tick();
  EXPECT_EQ(rig.s().status, Status::Paused);
  EXPECT_EQ(rig.s().pauseStart, 8050);
  EXPECT_EQ(rig.sections.calls.back(), "save now");
  rig.clock.now = 20'000;
  rig.store.type(kSourcePlaceholder[next]);
  EXPECT_EQ(rig.s().status, Status::Running);
  // Paused from 8050 to 20000. The key's own time is then 20000 - 1000 - 11950 = 7050, just where
  // the pause began.
  EXPECT_DOUBLE_EQ(rig.s().pausedMs, 11'950);
  EXPECT_DOUBLE_EQ(rig.s().keystrokes.back().t, 7050);
  EXPECT_DOUBLE_EQ(rig.s().paceRewindMs, 3000);
  EXPECT_EQ(rig.sections.calls.back(), "save later");
}

TEST(SessionEngine, DeletionResumesAPauseOnlyWhenSomethingIsDeleted) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "source"}});
  rig.store.type(U'A');
  rig.store.pauseTest();
  rig.store.backspace();
  EXPECT_EQ(rig.s().status, Status::Running);
  EXPECT_DOUBLE_EQ(rig.s().paceRewindMs, 0) << "a deletion does not hold the pace caret back";
  rig.store.pauseTest();
  rig.store.backspace();  // nothing left to delete
  EXPECT_EQ(rig.s().status, Status::Paused);
  rig.clock.now += 500;
  rig.store.resumeTest();
  EXPECT_EQ(rig.s().status, Status::Running);
  // The first pause began and ended at the same clock reading and adds nothing, so the total is
  // the 500 ms of the second.
  EXPECT_DOUBLE_EQ(rig.s().pausedMs, 500);
  EXPECT_DOUBLE_EQ(rig.s().paceRewindMs, 3000);
}

TEST(SessionEngine, TypingModesNeverPauseOnTheirOwn) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "words"}});
  rig.store.type(rig.s().target[0]);
  rig.clock.now = 60'000;
  rig.store.tick();
  EXPECT_EQ(rig.s().status, Status::Running);
  // The key was typed at reading 0, and the idle minute counts in full, where a lab session would
  // have paused after 3 s.
  EXPECT_DOUBLE_EQ(rig.s().elapsedMs, 60'000);
}

TEST(SessionEngine, CharactersOutsideTheBasicPlaneAreOneCharacterEach) {
  StoreRig rig;
  // The blank after \x9E also ends the escape; a "b" directly behind it would be read as another
  // hex digit.
  rig.startCustom("a\xF0\x9F\x98\x80\xF0\x9D\x84\x9E b");
  // Eleven bytes in UTF-8 and seven units in UTF-16, but five code points, which is what indexes
  // and counts go by.
  ASSERT_EQ(rig.s().target.size(), 5u);
  rig.store.type(U'a');
  rig.store.type(U'\U0001F600');
  rig.store.type(U'x');
  EXPECT_EQ(rig.s().errors.size(), 1u);
  EXPECT_EQ(rig.s().keystrokes.back().expected, U'\U0001D11E');
  EXPECT_EQ(rig.s().keystrokes.back().index, 2u);
  rig.store.backspace();
  rig.typeText(U"\U0001D11E b");
  EXPECT_EQ(rig.s().status, Status::Finished);
  EXPECT_EQ(rig.s().result->chars.correct, 5);
}

TEST(SessionEngine, AFinishedSessionIgnoresInputUntilRestarted) {
  StoreRig rig;
  rig.startCustom("ab");
  rig.typeText(U"ab", 1000);
  ASSERT_EQ(rig.s().status, Status::Finished);
  rig.store.type(U'c');
  rig.store.backspace();
  rig.store.typeIndent();
  rig.store.tick();
  EXPECT_EQ(rig.s().keystrokes.size(), 2u);
  EXPECT_EQ(rig.typed(), "ab");

  // Leaves the typing screen first, so that the check below shows the restart coming back to it.
  rig.store.setScreen(ScreenId::History);
  rig.store.restartTest();
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_EQ(rig.s().target, U"ab");
  EXPECT_TRUE(rig.s().lastWasRepeat);
  EXPECT_EQ(rig.s().sessionResults.size(), 1u);
  rig.typeText(U"ab", 1000);
  EXPECT_EQ(rig.s().sessionResults.size(), 2u);
  EXPECT_TRUE(rig.s().result->repeated);

  // Restarting the same text gathered two results; a new test begins an empty list and is no
  // repeat.
  rig.store.newTest();
  EXPECT_TRUE(rig.s().sessionResults.empty());
  EXPECT_FALSE(rig.s().lastWasRepeat);
}

TEST(SessionEngine, NewTestInLabModesAsksTheirSection) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "bible"}, {"bibleBook", "Ps"}, {"bibleChapter", 23}});
  rig.store.updateSettings(Json{{"mode", "practice"}, {"practiceLesson", 4}, {"practiceKind", "words"}});
  EXPECT_EQ(rig.s().modeLabel, "practice L5 words") << "practice texts are built in the core";
  EXPECT_EQ(rig.s().screen, ScreenId::Practice);
  rig.store.updateSettings(Json{{"mode", "source"}});
  const std::vector<std::string> expected{"bible Ps 23"};
  // The whole list is compared, so it also shows that the practice and source updates asked no
  // section for a text.
  EXPECT_EQ(rig.sections.calls, expected) << "without a project file the code lab shows its placeholder";
  EXPECT_EQ(rig.s().screen, ScreenId::CodeLab);
  EXPECT_EQ(rig.s().modeLabel, "source");
}

}  // namespace
}  // namespace quillow::testing
