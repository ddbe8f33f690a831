// SPDX-License-Identifier: GPL-3.0-or-later
// The section switch, its slots, the resume saver and the practice texts installed as sessions.
#include <gtest/gtest.h>

#include "formats/json_forms.hpp"
#include "practice/lessons.hpp"
#include "test_support.hpp"

namespace quillow::testing {
namespace {

// Drives the store through a rig whose clock and timer are moved by hand and whose preference
// writes are recorded. Switching sections parks the live session in a slot and brings it back
// later; the practice tests install texts as sessions and let a tick start the next one; the saver
// tests follow a lab session from its keys through a delayed write and back into a new store. Each
// store is hydrated before it is used, and keys take their times from the clock, so a test sets
// the clock before it types.
const SourceRef kFile{"/p", "src/main.rs", "main.rs"};

// Builds a stored lab session of 12 characters with nothing typed. Entering the code lab after
// hydrating with it brings up this text without a project being opened, and its kFile reference is
// what the saver has to write back with the snapshot.
StoredPreferences withCodeLabRecord() {
  SessionSnapshot snap;
  snap.mode = Mode::CodeLab;
  snap.target = U"fn main() {}";
  snap.language = "rust";
  snap.modeLabel = "source main.rs";
  snap.filePath = "src/main.rs";
  StoredPreferences stored;
  stored.resumeSource = ResumeRecord{snap, kFile};
  return stored;
}

// Types the next `n` characters of the target, one every `stepMs`.
void typeNext(StoreRig& rig, std::size_t n, double stepMs) {
  for (std::size_t i = 0; i < n; ++i) {
    // The index is read anew for each key because the last one moved it. This needs n characters
    // left and no pending error: with an error waiting, even the right key goes to the error
    // buffer and typedLength stays put.
    rig.store.type(rig.s().target[rig.s().typedLength]);
    // The clock moves after the key, so five keys from 1000 with a step of 150 land at 1000 to
    // 1600 and leave the clock at 1750.
    rig.clock.now += stepMs;
  }
}

TEST(SectionSwitch, ParkedSessionsComeBackExactlyWithPendingErrorsAndClock) {
  StoreRig rig;
  rig.store.hydrate({});
  rig.store.enterPractice();
  EXPECT_EQ(rig.s().screen, ScreenId::Practice);
  EXPECT_EQ(rig.s().modeLabel, "practice L1 keys") << "a fresh start of the stored lesson and kind";
  rig.store.startPractice(3, "words");
  rig.clock.now = 1000;
  typeNext(rig, 5, 150);
  rig.store.type(U'#');
  const SessionSnapshot practice = snapshotOf(rig.s());
  ASSERT_EQ(practice.errors, U"#");
  ASSERT_EQ(practice.status, Status::Running);

  rig.store.exitToTyping();
  EXPECT_EQ(rig.s().settings.mode, Mode::Time);
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_EQ(rig.s().savedPractice, practice);
  typeNext(rig, 4, 100);
  const SessionSnapshot timed = snapshotOf(rig.s());

  // The clock now reads 3650, 1900 ms after the last practice key at 1750. That is inside the 3000
  // ms idle limit, so the session returns running; a longer gap would bring it back paused and the
  // snapshots would differ.
  rig.clock.now += 1500;
  rig.store.enterPractice();
  EXPECT_EQ(snapshotOf(rig.s()), practice) << "running, its errors and clock fields unchanged";
  EXPECT_EQ(rig.s().screen, ScreenId::Practice);
  EXPECT_EQ(rig.s().settings.practiceLesson, 3);
  // Returning to a parked session still stores the mode, so the last write must be the settings.
  EXPECT_EQ(rig.prefs.writes.back().first, "settings");
  EXPECT_EQ(rig.prefs.writes.back().second["mode"], "practice");
  EXPECT_EQ(rig.s().savedPractice, practice) << "the slot keeps its snapshot";

  rig.store.exitToTyping();
  EXPECT_EQ(snapshotOf(rig.s()), timed);
  EXPECT_EQ(rig.s().savedTyping, timed) << "the slot kept what was parked";
}

TEST(SectionSwitch, SameSectionOnlyChangesTheScreen) {
  StoreRig rig;
  rig.store.hydrate({});
  rig.store.enterPractice();
  const std::u32string text = rig.s().target;
  const auto writes = rig.prefs.writes.size();
  rig.store.enterPractice();
  rig.store.setScreen(ScreenId::History);
  rig.store.enterPractice();
  EXPECT_EQ(rig.s().target, text);
  EXPECT_EQ(rig.s().screen, ScreenId::Practice);
  EXPECT_EQ(rig.prefs.writes.size(), writes);
  // The slot is filled when a section is left, and so far practice has only changed screens.
  EXPECT_FALSE(rig.s().savedPractice.has_value());

  // "type" from the history screen returns to the words test, not to a new time test.
  rig.store.exitToTyping();
  rig.store.updateSettings(Json{{"mode", "words"}});
  const std::u32string words = rig.s().target;
  rig.store.setScreen(ScreenId::History);
  rig.store.exitToTyping();
  EXPECT_EQ(rig.s().settings.mode, Mode::Words);
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_EQ(rig.s().target, words);
}

TEST(SectionSwitch, NavigationEntriesOfSectionsSwitchAndTheOthersOnlyShow) {
  StoreRig rig;
  rig.store.hydrate({});
  rig.store.type(rig.s().target[0]);
  rig.store.openScreen(ScreenId::Practice);
  EXPECT_EQ(rig.s().settings.mode, Mode::Practice);
  ASSERT_TRUE(rig.s().savedTyping.has_value());
  EXPECT_EQ(rig.s().savedTyping->status, Status::Running) << "parking does not stop a time test";
  rig.store.openScreen(ScreenId::History);
  EXPECT_EQ(rig.s().screen, ScreenId::History);
  EXPECT_EQ(rig.s().settings.mode, Mode::Practice);
  rig.store.openScreen(ScreenId::Typing);
  EXPECT_EQ(rig.s().settings.mode, Mode::Time);
  // The key typed before the first switch is still there, so this is the parked time test and not
  // a fresh one.
  EXPECT_EQ(rig.s().keystrokes.size(), 1u);
}

TEST(SectionSwitch, ALabSessionIdleWhileParkedPausesWhenItsIdleLimitRanOut) {
  StoreRig rig;
  rig.store.hydrate({});
  rig.store.enterPractice();
  rig.clock.now = 1000;
  typeNext(rig, 2, 100);  // keys at 1000 and 1100
  rig.store.exitToTyping();
  rig.clock.now = 60'000;
  rig.store.enterPractice();
  EXPECT_EQ(rig.s().status, Status::Paused);
  // The pause is dated from the last key plus the limit, 1100 + 3000, and not from the return at
  // 60000.
  EXPECT_EQ(rig.s().pauseStart, 4100);
  rig.clock.now = 61'000;
  typeNext(rig, 1, 0);
  EXPECT_EQ(rig.s().status, Status::Running);
  // The pause lasts 61000 - 4100 = 56900 ms, so the key falls at 61000 - 1000 - 56900 = 3100 of
  // active time.
  EXPECT_DOUBLE_EQ(rig.s().keystrokes.back().t, 3100) << "the minute in the typing section is not typing time";
}

TEST(PracticeSession, LessonsDrillsAndTheNextText) {
  StoreRig rig;
  rig.store.hydrate({});
  rig.store.startPractice(6, "words");
  EXPECT_EQ(rig.s().settings.mode, Mode::Practice);
  EXPECT_EQ(rig.s().settings.practiceLesson, 6);
  EXPECT_EQ(rig.s().settings.practiceKind, "words");
  EXPECT_EQ(rig.prefs.writes.back().second["practiceLesson"], 6);
  EXPECT_EQ(rig.s().language, "practice");
  EXPECT_EQ(rig.s().quoteAuthor + rig.s().filePath + rig.s().chapterTitle, "");
  // Labels count lessons from one while the stored id counts from zero, so id 6 reads L7. Id 40
  // below is cut to the last one, 22, and reads L23.
  EXPECT_EQ(rig.s().modeLabel, "practice L7 words");
  rig.store.startPractice(40, "keys");
  EXPECT_EQ(rig.s().modeLabel, "practice L23 keys") << "lesson ids are clamped";

  rig.store.startPractice(6, "words");
  const auto settingsWrites = rig.prefs.count("settings");
  rig.store.startPracticeText(weakKeyDrill({U'Q'}, rig.random), kWeakKeysLabel);
  EXPECT_EQ(rig.s().modeLabel, "practice weak keys");
  EXPECT_EQ(rig.s().screen, ScreenId::Practice);
  EXPECT_EQ(rig.prefs.count("settings"), settingsWrites) << "a drill does not touch the stored lesson";
  rig.clock.now = 1000;
  typeNext(rig, rig.s().target.size(), 200);
  ASSERT_EQ(rig.s().status, Status::Finished);
  EXPECT_EQ(rig.results.added.back().modeLabel, "practice weak keys");
  EXPECT_EQ(rig.results.added.back().mode, "practice");
  EXPECT_EQ(rig.s().screen, ScreenId::Practice) << "practice never shows the results screen";

  rig.store.newTest();  // what the automatic next text and Ctrl+Enter do
  EXPECT_EQ(rig.s().modeLabel, "practice L7 words") << "the stored lesson, not another drill";
  EXPECT_EQ(rig.s().status, Status::Idle);
}

TEST(PracticeAutoNext, TheTickStartsTheNextTextUnlessTheFinishedTestWasLeft) {
  enum class Then { Wait, Screen, Restart, Section };
  struct Case {
    const char* what;
    Then then;
    double waitMs;
    bool nextText;
  };
  const Case cases[] = {
      {"not yet", Then::Wait, kPracticeAutoNextMs - 100, false},
      {"on time", Then::Wait, kPracticeAutoNextMs, true},
      {"another screen of the section", Then::Screen, kPracticeAutoNextMs + 1000, false},
      {"the test restarted by hand", Then::Restart, kPracticeAutoNextMs + 1000, false},
      {"another section", Then::Section, kPracticeAutoNextMs + 1000, false},
  };
  for (const Case& c : cases) {
    StoreRig rig;
    rig.store.hydrate({});
    rig.store.enterPractice();
    rig.clock.now = 1000;
    typeNext(rig, rig.s().target.size(), 200);
    ASSERT_EQ(rig.s().status, Status::Finished) << c.what;
    ASSERT_TRUE(rig.s().autoNextAt.has_value()) << c.what;
    // Counted back from the deadline because typeNext has already moved the clock 200 ms past the
    // last key; waits measured from the clock would be one step too long.
    const double finishedAt = *rig.s().autoNextAt - kPracticeAutoNextMs;
    const std::size_t recorded = rig.results.added.size();
    if (c.then == Then::Screen) rig.store.setScreen(ScreenId::History);
    if (c.then == Then::Restart) rig.store.restartTest();
    if (c.then == Then::Section) rig.store.exitToTyping();
    // Leaving the finished test drops the deadline itself, so a later tick has nothing to act on.
    if (c.then != Then::Wait) EXPECT_FALSE(rig.s().autoNextAt.has_value()) << c.what;
    rig.clock.now = finishedAt + c.waitMs;
    // A restart or a section change leaves the session idle before the tick. Idle afterwards
    // proves nothing by itself, so a start is counted only when the tick turns Finished into Idle.
    const Status before = rig.s().status;
    rig.store.tick();
    const bool started = before == Status::Finished && rig.s().status == Status::Idle;
    EXPECT_EQ(started, c.nextText) << c.what;
    if (started) {
      EXPECT_EQ(rig.s().settings.mode, Mode::Practice) << c.what;
      EXPECT_TRUE(rig.s().keystrokes.empty()) << c.what;
      EXPECT_FALSE(rig.s().autoNextAt.has_value()) << c.what;
    }
    // The finished test was recorded once when it ended; neither the tick nor leaving it may add a
    // second result.
    EXPECT_EQ(rig.results.added.size(), recorded) << c.what;
  }
}

TEST(ResumeSaver, WritesAfterABurstAtTheAutomaticPauseAndNeverAfterAFinish) {
  StoreRig rig;
  rig.store.hydrate(withCodeLabRecord());
  rig.store.enterCodeLab();
  ASSERT_EQ(rig.s().target, U"fn main() {}");
  ASSERT_EQ(rig.s().settings.mode, Mode::CodeLab);
  // Drops what hydrating and entering the section wrote, so that the counts below start from zero.
  rig.prefs.writes.clear();
  // The keys are 500 ms apart, less than the 1200 ms delay, so each one puts the save off again:
  // from 2200 to 2700 and then to 3200.
  for (double t : {1000.0, 1500.0, 2000.0}) {
    rig.timer.advanceTo(t);
    typeNext(rig, 1, 0);
  }
  rig.timer.advanceTo(3199);
  EXPECT_EQ(rig.prefs.count("resume:source"), 0);
  rig.timer.advanceTo(3200);
  ASSERT_EQ(rig.prefs.count("resume:source"), 1) << "one save, 1,200 ms after the last key";
  auto record = sourceResumeFromJson(rig.prefs.writes.back().second);
  ASSERT_TRUE(record);
  EXPECT_EQ(std::get<SourceRef>(record->ref), kFile);
  EXPECT_EQ(record->snap.typedLength, 3u);
  EXPECT_EQ(record->snap.status, Status::Paused) << "stored paused as of the save";
  EXPECT_EQ(record->snap.pauseStart, 3200);
  EXPECT_EQ(rig.s().status, Status::Running) << "the live session keeps running";

  // The last key came at 2000, so the tick at 5000 is the first to see the full 3000 ms of
  // idleness, and the limit itself already counts. The loop moves the clock and not the timer, so
  // the second write comes from the pause.
  for (double t = 3300; t <= 5000; t += 100) {
    rig.clock.now = t;
    rig.store.tick();
  }
  ASSERT_EQ(rig.s().status, Status::Paused);
  ASSERT_EQ(rig.prefs.count("resume:source"), 2) << "written again at the automatic pause";
  record = sourceResumeFromJson(rig.prefs.writes.back().second);
  EXPECT_EQ(record->snap.pauseStart, 5000);

  rig.clock.now = 6000;
  typeNext(rig, rig.s().target.size() - rig.s().typedLength, 100);
  ASSERT_EQ(rig.s().status, Status::Finished);
  // A save armed by the keys is still waiting after the finish, which gives the advance to 20000
  // something to run. The null written at the finish has to remain the last write.
  EXPECT_TRUE(rig.timer.pending());
  EXPECT_EQ(rig.prefs.writes.back(), (std::pair<std::string, Json>{"resume:source", nullptr}));
  rig.timer.advanceTo(20'000);
  EXPECT_EQ(rig.prefs.writes.back(), (std::pair<std::string, Json>{"resume:source", nullptr}))
      << "the save pending from the last key writes nothing for a finished session";
}

TEST(ResumeSaver, HandsTheWriterACopyToTurnIntoJsonLater) {
  StoreRig rig;
  rig.store.hydrate(withCodeLabRecord());
  rig.store.enterCodeLab();
  rig.prefs.writes.clear();
  // Makes the rig keep the function that builds the JSON instead of calling it, so the test
  // chooses when the conversion happens.
  rig.prefs.deferMade = true;
  for (double t : {1000.0, 1500.0, 2000.0}) {
    rig.timer.advanceTo(t);
    typeNext(rig, 1, 0);
  }
  rig.timer.advanceTo(3200);
  EXPECT_EQ(rig.prefs.count("resume:source"), 0) << "nothing turned into JSON on the caller's thread";
  ASSERT_EQ(rig.prefs.deferred.size(), 1u);
  EXPECT_EQ(rig.prefs.deferred[0].first, "resume:source");
  // The session goes on before the writer gets to it: the record is the one of the save.
  rig.timer.advanceTo(3300);
  typeNext(rig, 2, 0);
  // Runs the kept function after two more keys. If it read the live session it would give 5 typed
  // characters; the copy taken at the save gives 3.
  const auto record = sourceResumeFromJson(rig.prefs.deferred[0].second());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->snap.typedLength, 3u);
  EXPECT_EQ(record->snap.status, Status::Paused);
  EXPECT_EQ(rig.s().typedLength, 5u);
}

TEST(ResumeSaver, ASwitchSavesAtOnceAndOnlyTheLabSectionsAreWritten) {
  StoreRig rig;
  rig.store.hydrate(withCodeLabRecord());
  rig.store.enterPractice();
  typeNext(rig, 2, 100);
  rig.store.exitToTyping();
  typeNext(rig, 2, 100);
  // Far beyond the 1200 ms delay, so a save armed in the practice or typing section would have run
  // by now.
  rig.timer.advanceTo(rig.clock.now + 5000);
  EXPECT_EQ(rig.prefs.count("resume:source") + rig.prefs.count("resume:bible"), 0);

  rig.store.enterCodeLab();
  typeNext(rig, 1, 100);
  EXPECT_TRUE(rig.timer.pending());
  rig.store.enterPractice();
  EXPECT_FALSE(rig.timer.pending()) << "the pending save ran at once";
  ASSERT_EQ(rig.prefs.count("resume:source"), 1);
  EXPECT_EQ(rig.s().savedSource->typedLength, 1u);
}

TEST(ResumeSaver, ASessionSavedWhileRunningContinuesInTheNextRunFromItsSavedClock) {
  StoreRig first;
  first.store.hydrate(withCodeLabRecord());
  first.store.enterCodeLab();
  first.clock.now = 1000;
  typeNext(first, 2, 400);  // keys at 1000 and 1400
  // The last key came at 1400, so the save is due at 1400 + 1200 = 2600 and stores a session
  // paused there.
  first.timer.advanceTo(2600);
  ASSERT_EQ(first.prefs.count("resume:source"), 1);

  StoreRig next;
  next.clock.now = 9'000'000;  // another run: unrelated clock readings
  StoredPreferences stored = withCodeLabRecord();
  // Passes the JSON the first run wrote through the reader, so the second run starts from what was
  // really stored.
  stored.resumeSource = sourceResumeFromJson(first.prefs.writes.back().second);
  next.store.hydrate(stored);
  next.store.enterCodeLab();
  EXPECT_EQ(next.s().status, Status::Paused);
  next.clock.now += 500;
  typeNext(next, 1, 0);
  EXPECT_EQ(next.s().status, Status::Running);
  // The saved session had run 2600 - 1000 = 1600 ms. Neither the new clock's 9,000,000 nor the 500
  // ms waited before the key is added to that.
  EXPECT_DOUBLE_EQ(next.s().keystrokes.back().t, 1600) << "active time resumes where the save left it";
  next.clock.now += 1000;
  next.store.tick();
  EXPECT_DOUBLE_EQ(next.s().elapsedMs, 2600);

  // A record stored running (not by this saver) stops at its last keystroke.
  stored.resumeSource->snap.status = Status::Running;
  stored.resumeSource->snap.pauseStart.reset();
  StoreRig other;
  other.clock.now = 5'000'000;
  other.store.hydrate(stored);
  EXPECT_EQ(other.s().savedSource->status, Status::Paused);
  // Still in the old run's readings: start 1000 plus the last keystroke's 400. The new clock plays
  // no part until the session is resumed.
  EXPECT_EQ(other.s().savedSource->pauseStart, 1400);
}

}  // namespace
}  // namespace quillow::testing
