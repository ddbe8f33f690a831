// SPDX-License-Identifier: GPL-3.0-or-later
// Store actions around the session: settings updates, favourites, the train mode, finishing.
#include <gtest/gtest.h>

#include "formats/json_forms.hpp"
#include "test_support.hpp"

namespace quillow::testing {
namespace {

// Drives the store's actions and checks what each one leaves in the session state, the preference
// writes, the stored results and the listener's notes. Every test builds its own StoreRig, so
// nothing carries over between tests, but inside a test the steps build on each other and the
// write counts add up. The rig's clock moves only as the test says, which makes durations and
// speeds exact. The recorder here keeps theme and layout calls in one list, so their order can be
// checked as well.
struct RecordingAppearance final : Appearance {
  std::vector<std::string> applied;
  void applyTheme(const std::string& id) override { applied.push_back("theme " + id); }
  void applyLayout(const std::string& id) override { applied.push_back("layout " + id); }
};

TEST(StoreActions, ChoosingTheActiveModeAgainGivesAFreshTextButFontSizeDoesNot) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "words"}, {"wordsOption", 50}});
  // One correct key sets the session running, so a later return to Idle can only come from a fresh
  // text.
  rig.store.type(rig.s().target[0]);
  rig.store.updateSettings(Json{{"fontSize", 40}});
  EXPECT_EQ(rig.s().status, Status::Running) << "fontSize does not start a new text";
  rig.store.updateSettings(Json{{"mode", "words"}});
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_TRUE(rig.s().keystrokes.empty());
  EXPECT_EQ(rig.s().settings.fontSize, 40);
  // Each of the three updates writes once, the font size change included.
  EXPECT_EQ(rig.prefs.count("settings"), 3);
  // The last update named only the mode, yet its write holds the font size: the whole record is
  // written, not just the change.
  EXPECT_EQ(rig.prefs.writes.back().second["fontSize"], 40);
}

TEST(StoreActions, ThemeAndLayoutAreAppliedOnlyWhenNamed) {
  StoreRig rig;
  RecordingAppearance appearance;
  // A second store is needed to pass in the recorder. It shares the rig's clock, texts and
  // preferences.
  AppStore store{StoreServices{rig.clock, rig.texts, &rig.prefs, nullptr, &appearance, nullptr}};
  store.updateSettings(Json{{"theme", "matrix"}});
  store.updateSettings(Json{{"layout", "terminal"}, {"smoothCaret", false}});
  // The theme is still "matrix" in the settings at this point, but this update does not name it,
  // so it must not be applied again.
  store.updateSettings(Json{{"targetWpm", 60}});
  EXPECT_EQ(appearance.applied, (std::vector<std::string>{"theme matrix", "layout terminal"}));
}

TEST(StoreActions, NotifiesOnceWithOnlyTheFieldsThatChanged) {
  StoreRig rig;
  // The session starts before the listener is set, so its own changes are not among the notes.
  rig.startCustom("abc");
  std::vector<FieldSet> notes;
  rig.store.setListener([&](const FieldSet& f) { notes.push_back(f); });
  auto has = [](const FieldSet& f, Field field) { return f.test(static_cast<std::size_t>(field)); };

  rig.store.type(U'a');
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(has(notes[0], Field::Status));
  EXPECT_TRUE(has(notes[0], Field::Typed));
  EXPECT_FALSE(has(notes[0], Field::Errors));
  EXPECT_FALSE(has(notes[0], Field::Target));

  // The clock moves so that a start time wrongly set again by the second key would get a new value
  // and show up in the note.
  rig.clock.now += 10;
  rig.store.type(U'b');
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_FALSE(has(notes[1], Field::Status)) << "the status did not change on the second key";
  EXPECT_FALSE(has(notes[1], Field::StartTime));

  rig.store.type(U'c');  // finishes: one notification for the key and the result together
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_TRUE(has(notes[2], Field::Result));
  EXPECT_TRUE(has(notes[2], Field::Typed));

  rig.store.setScreen(ScreenId::Typing);
  EXPECT_EQ(notes.size(), 3u) << "setting a field to its own value notifies nothing";
}

TEST(StoreActions, FavouritesToggleByTextAndPersist) {
  StoreRig rig;
  const FavoriteQuote a{"To be.", "Someone", 2, "short"};
  const FavoriteQuote b{"Or not.", "Unknown", 2, "short"};
  rig.store.toggleFavorite(a);
  rig.store.toggleFavorite(b);
  // Same text as the first quote but another author: the text alone identifies a favourite, so
  // this removes the first one instead of adding a third.
  rig.store.toggleFavorite(FavoriteQuote{"To be.", "Other", 2, "short"});
  EXPECT_EQ(rig.s().favorites, std::vector<FavoriteQuote>{b});
  rig.store.toggleFavorite(a);
  EXPECT_EQ(rig.s().favorites, (std::vector<FavoriteQuote>{b, a})) << "a re-added favourite moves to the end";
  // Removing writes the list just as adding does: four toggles, four writes.
  EXPECT_EQ(rig.prefs.count("favorites"), 4);
  EXPECT_EQ(favoritesFromJson(rig.prefs.writes.back().second), rig.s().favorites);
}

TEST(StoreActions, StartAdaptiveDrillsTheChosenKeys) {
  StoreRig rig;
  // Starting from another screen shows that startAdaptive itself switches to the typing screen.
  rig.store.setScreen(ScreenId::Analysis);
  rig.store.startAdaptive({U'a', U'm'});  // five words of the small list hold a or m
  EXPECT_EQ(rig.s().settings.mode, Mode::Adaptive);
  EXPECT_EQ(rig.s().modeLabel, "train am");
  EXPECT_EQ(rig.s().language, "adaptive");
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_EQ(rig.prefs.writes.back().first, "settings");
  EXPECT_EQ(rig.prefs.writes.back().second["mode"], "adaptive");
  std::u32string word;
  // The added blank closes the last word, so it is checked like the others. Two blanks in a row
  // would leave an empty word, which holds neither key and fails.
  for (char32_t c : rig.s().target + U' ') {
    if (c != U' ') { word += c; continue; }
    EXPECT_TRUE(word.find(U'a') != std::u32string::npos || word.find(U'm') != std::u32string::npos)
        << toUtf8(word);
    word.clear();
  }
}

TEST(StoreActions, FinishRecordsTheResultAndRaisesTheBestOnlyWhenValid) {
  StoreRig rig;
  rig.startCustom("abcdefghij");
  rig.clock.now = 500;
  // Ten keys have nine gaps of 250 ms, and the time runs from the first key to the last. So the
  // 500 ms on the clock before the first key do not count.
  rig.typeText(U"abcdefghij", 250);  // 10 keys over 2250 ms
  ASSERT_EQ(rig.s().status, Status::Finished);
  const TestResult& r = *rig.s().result;
  EXPECT_FALSE(r.invalid);
  EXPECT_DOUBLE_EQ(r.durationMs, 2250);
  EXPECT_EQ(r.wpm, 53);  // 10 / 5 / (2250 / 60000)
  // The timestamp comes from the rig's wall time, not from the running clock that measures the
  // duration.
  EXPECT_EQ(r.timestamp, rig.clock.wall);
  EXPECT_EQ(r.mode, "custom");
  EXPECT_EQ(r.language, "custom");
  EXPECT_EQ(rig.s().personalBest, 53);
  EXPECT_EQ(rig.results.added.size(), 1u);
  ASSERT_EQ(rig.results.recordings.size(), 1u);  // the text and every key go with it, for the replay
  EXPECT_EQ(rig.results.recordings[0].text, U"abcdefghij");
  EXPECT_EQ(rig.results.recordings[0].keystrokes, rig.s().keystrokes);
  EXPECT_EQ(rig.prefs.count("keyStats"), 1);
  EXPECT_EQ(rig.prefs.count("personalBest"), 1);
  // Ten different letters were typed, so there is one entry for each.
  EXPECT_EQ(rig.s().keyStats.size(), 10u);

  rig.store.restartTest();  // the same speed again: no new best, no write
  rig.clock.now = 10'000;
  rig.typeText(U"abcdefghij", 250);
  EXPECT_EQ(rig.prefs.count("personalBest"), 1);
  // The key statistics are written after this test too, although its speed set no new best.
  EXPECT_EQ(rig.prefs.count("keyStats"), 2);

  rig.store.restartTest();  // fast but too short: stored, marked invalid, never a best
  // Nine gaps of 10 ms make 90 ms, a speed far above 53. Only the invalid mark keeps it from
  // becoming the best.
  rig.typeText(U"abcdefghij", 10);
  EXPECT_TRUE(rig.s().result->invalid);
  EXPECT_EQ(rig.s().personalBest, 53);
  EXPECT_EQ(rig.results.added.size(), 3u);
  EXPECT_EQ(rig.s().sessionResults.size(), 3u);
}

TEST(StoreActions, FinishingALabSessionClearsItsResumeRecord) {
  StoreRig rig;
  rig.store.updateSettings(Json{{"mode", "source"}});
  // No file has been opened, so the lab shows its placeholder text, and typing that to the end
  // finishes the session.
  rig.typeText(std::u32string(kSourcePlaceholder), 100);
  ASSERT_EQ(rig.s().status, Status::Finished);
  // Writing null under the key clears the record, so the finished text is not offered for resuming
  // at the next start.
  EXPECT_EQ(rig.prefs.writes.back(), (std::pair<std::string, Json>{"resume:source", nullptr}));
}

TEST(StoreActions, AnEmptySessionFinishedByTheClockStoresNothing) {
  StoreRig rig;
  rig.store.finish(30'000);
  EXPECT_EQ(rig.s().status, Status::Finished);
  EXPECT_TRUE(rig.s().result->invalid);
  EXPECT_TRUE(rig.results.added.empty());
  // The other duration is there so that a second run of finish would show in the result.
  rig.store.finish(1000);
  EXPECT_DOUBLE_EQ(rig.s().result->durationMs, 30'000) << "a second finish does nothing";
}

TEST(StoreActions, HydrateStartsOutsideTheLabsAndPicksWeakKeys) {
  StoreRig rig;
  StoredPreferences stored;
  // The stored mode is a lab and must not be the one the program starts in. The session opens in
  // quotes instead, and the stored "long" becomes "medium", while the font size is taken over as
  // it is.
  stored.settings = Json::parse(R"({"mode":"practice","quoteLength":"long","fontSize":44})");
  stored.keyStats.at(U'k') = KeyStats{U'k', 5, 5, 0, 0};
  stored.personalBest = 88;
  rig.store.hydrate(stored);
  EXPECT_TRUE(rig.s().hydrated);
  EXPECT_EQ(rig.s().settings.mode, Mode::Quotes);
  EXPECT_EQ(rig.s().settings.quoteLength, "medium");
  EXPECT_EQ(rig.s().settings.fontSize, 44);
  EXPECT_EQ(rig.s().trainingChars, std::vector<char32_t>{U'k'});
  EXPECT_EQ(rig.s().personalBest, 88);
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_FALSE(rig.s().target.empty());
  EXPECT_TRUE(rig.prefs.writes.empty()) << "the lab-mode change waits for the next settings write";

  StoreRig unknown;
  unknown.store.hydrate(StoredPreferences{Json{{"mode", "zzz"}}, {}, {}, 0, {}, {}, {}});
  EXPECT_EQ(unknown.s().settings.mode, Mode::Time) << "an unknown stored mode starts as the default one";
  EXPECT_EQ(unknown.s().modeLabel, "time 30");
  EXPECT_EQ(unknown.s().language, "english");
}

TEST(StoreActions, HydrateParksResumeRecordsInTheirSlots) {
  SessionSnapshot snap;
  snap.mode = Mode::CodeLab;
  snap.target = U"fn main() {}";
  snap.typedLength = 3;
  snap.status = Status::Paused;
  StoredPreferences stored;
  stored.resumeSource = ResumeRecord{snap, SourceRef{"/p", "src/main.rs", "main.rs"}};
  // The first record already holds its own copy of snap, so changing the mode here does not touch
  // it.
  snap.mode = Mode::Bible;
  stored.resumeBible = ResumeRecord{snap, BibleRef{"JHN", 3}};
  StoreRig rig;
  rig.store.hydrate(stored);
  ASSERT_TRUE(rig.s().savedSource.has_value());
  EXPECT_EQ(rig.s().savedSource->mode, Mode::CodeLab);
  EXPECT_EQ(rig.s().currentSource, (SourceRef{"/p", "src/main.rs", "main.rs"}));
  ASSERT_TRUE(rig.s().savedBible.has_value());
  EXPECT_EQ(rig.s().savedBible->typedLength, 3u);
  EXPECT_EQ(rig.s().currentBible, (BibleRef{"JHN", 3}));
  // The records are only parked: the program still opens on the typing screen, and the slot for an
  // ordinary session stays empty.
  EXPECT_EQ(rig.s().screen, ScreenId::Typing);
  EXPECT_FALSE(rig.s().savedTyping.has_value());

  StoreRig none;
  none.store.hydrate(StoredPreferences{});
  EXPECT_FALSE(none.s().savedSource.has_value());
  EXPECT_FALSE(none.s().currentBible.has_value());
}

// A stored test opened from the history takes the results screen with its own text and keys; the
// session waits paused and comes back exactly, whichever way the past test is left.
TEST(StoreActions, APastTestShowsInPlaceOfTheSessionAndGivesItBack) {
  StoreRig rig;
  rig.startCustom("abcdef");
  rig.clock.now = 1'000;
  rig.typeText(U"abc", 100);
  rig.store.type(U'x');  // a pending error
  ASSERT_EQ(rig.s().status, Status::Running);
  rig.store.openScreen(ScreenId::History);
  SessionSnapshot waiting = snapshotOf(rig.s());

  TestResult past;
  past.id = 7;
  past.mode = "time";
  past.modeLabel = "time 15";
  past.language = "english";
  past.wpm = 61;
  past.durationMs = 15'000;
  // The second key is a miss at index 1 and the third corrects it. Four keys therefore give a
  // typed length of 3.
  const TestRecording keys{U"the cat", {{0, 0, U't', U't', true}, {90, 1, U'h', U'j', false},
                                        {200, 1, U'h', U'h', true}, {300, 2, U'e', U'e', true}}};
  rig.store.openPastTest(past, keys, ScreenId::History);
  EXPECT_TRUE(rig.s().pastTest);
  EXPECT_EQ(rig.s().status, Status::Finished);
  EXPECT_EQ(screenKey(rig.s()), "results");
  EXPECT_EQ(rig.s().result, past);
  EXPECT_EQ(rig.s().target, keys.text);
  EXPECT_EQ(rig.s().keystrokes, keys.keystrokes);
  EXPECT_EQ(rig.s().typedLength, 3u);
  EXPECT_EQ(rig.s().settings.mode, Mode::Custom) << "the settings stay the person's";

  TestResult older = past;
  older.id = 3;
  // Opened while another past test is showing. The waiting session must not be replaced by that
  // first past test, which the snapshot comparison below would reveal.
  rig.store.openPastTest(older, std::nullopt, ScreenId::History);  // another row, kept without keys
  EXPECT_TRUE(rig.s().keystrokes.empty());
  EXPECT_EQ(rig.results.added.size(), 0u) << "nothing is stored again";

  rig.clock.now += 60'000;
  // With a past test showing, restartTest starts nothing anew; it goes back to the screen given to
  // openPastTest.
  rig.store.restartTest();  // Enter
  EXPECT_FALSE(rig.s().pastTest);
  EXPECT_EQ(rig.s().screen, ScreenId::History);
  waiting.status = Status::Paused;  // it waited paused from the moment it was parked
  // The pause began when the session was parked, a minute before the clock's present time, so the
  // time spent on the past tests is not counted as typing.
  waiting.pauseStart = rig.clock.now - 60'000;
  EXPECT_EQ(snapshotOf(rig.s()), waiting);

  // The session is already paused this time. It must keep its first pauseStart although the clock
  // is now a minute further on, so the same snapshot is expected again.
  rig.store.openPastTest(past, keys, ScreenId::History);
  rig.store.openScreen(ScreenId::Analysis);  // any other way out gives the session back too
  EXPECT_FALSE(rig.s().pastTest);
  EXPECT_EQ(rig.s().screen, ScreenId::Analysis);
  EXPECT_EQ(snapshotOf(rig.s()), waiting);
  rig.store.openPastTest(past, keys, ScreenId::History);
  // Unlike the two ways out above, this does not resume the waiting session: a fresh one starts,
  // in the person's own mode and not in the past test's "time".
  rig.store.newTest();
  EXPECT_FALSE(rig.s().pastTest);
  EXPECT_EQ(rig.s().status, Status::Idle);
  EXPECT_EQ(rig.s().settings.mode, Mode::Custom);
}

}  // namespace
}  // namespace quillow::testing
