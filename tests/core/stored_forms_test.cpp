// SPDX-License-Identifier: GPL-3.0-or-later
// Stored text read and written again comes out the same: the settings record, a resume record
// and a result row as a previous version wrote them.
#include <gtest/gtest.h>

#include "formats/json_forms.hpp"
#include "settings/settings.hpp"

namespace quillow {
namespace {

// Parsed and dumped again, so the members, their order and their values count, not the spacing.
std::string normalised(const char* text) { return Json::parse(text).dump(); }

// Reads literal JSON records into the program's types, writes them out and compares the dumps. The
// comparison covers member names, order and values, so a renamed, moved or dropped member fails
// here before it can make a person's saved data unreadable. Settings are the lenient case, where
// absent members get defaults; a snapshot with an unknown mode is refused.
TEST(StoredForms, SettingsRecordIsWrittenBackAsStored) {
  const char* stored = R"({"theme":"nord","layout":"soft","mode":"bible","timeOption":60,"wordsOption":25,
    "quoteLength":"long","codeLang":"rust","codeSize":"medium",
    "modifiers":{"punctuation":true,"numbers":false,"capitals":true},"language":"czech",
    "languagePunctuation":true,"fontSize":32,"codeFontSize":14,
    "smoothCaret":false,"customText":"two words","customIsCode":false,"targetWpm":45,"bibleBook":"Ps",
    "bibleChapter":119,"practiceLesson":4,"practiceKind":"words","practiceWpmGoal":40,"practiceAccGoal":95,
    "bibleVisible":true,"keyboardLayout":"de"})";
  const Settings read = settingsFromJson(Json::parse(stored));
  EXPECT_EQ(read.mode, Mode::Bible);
  EXPECT_EQ(read.language, Language::Czech);
  EXPECT_EQ(settingsToJson(read).dump(), normalised(stored));
  // A record from before languages existed reads as English and gains the two keys.
  Json older = Json::parse(stored);
  older.erase("language");
  older.erase("languagePunctuation");
  Json written = settingsToJson(settingsFromJson(older));
  EXPECT_EQ(written["language"], "english");
  EXPECT_EQ(written["languagePunctuation"], false);
  written.erase("language");
  written.erase("languagePunctuation");
  EXPECT_EQ(written, older);
  for (const ModeInfo& mode : modes()) {
    const Json record{{"mode", std::string(mode.id)}};
    EXPECT_EQ(settingsToJson(settingsFromJson(record))["mode"], record["mode"]) << mode.id;
  }
}

// The keystrokes are stored as parallel columns, so entry i of each belongs to the same key: the
// third key came at 300 ms, expected a blank, got "x" and is marked 0. That "x" stands under
// "errors" as well, and the typed text stays "fn". The mode is stored as "source" but read as
// CodeLab.
TEST(StoredForms, ResumeRecordIsWrittenBackAsStored) {
  const char* stored = R"({"snap":{"mode":"source","target":"fn main() {}","typed":"fn","errors":"x",
      "keystrokes":{"t":[0.0,120.5,300.0],"index":[0,1,2],"expected":"fn ","typed":"fnx","correct":"110"},
      "startTime":1000.0,"durationMs":0.0,"timeLeft":30.0,"elapsedMs":420.0,"meta":"src/main.rs",
      "language":"rust","modeLabel":"source main.rs","status":"paused","result":null,"lastWasRepeat":false,
      "pausedMs":0.0,"pauseStart":1500.0,"lastInputMs":1300.0,"verseMarks":[]},
    "ref":{"rootPath":"/home/p/proj","rel":"src/main.rs","name":"main.rs"}})";
  const std::optional<ResumeRecord> read = sourceResumeFromJson(Json::parse(stored));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->snap.mode, Mode::CodeLab);
  EXPECT_EQ(read->snap.typed(), U"fn");
  EXPECT_EQ(resumeRecordToJson(*read).dump(), normalised(stored));
}

// The timestamp needs more than 32 bits and the duration has half a millisecond, so a narrower or
// whole-number field would change the row. A missed blank is stored under the name "space", not as
// the character itself.
TEST(StoredForms, ResultRowIsWrittenBackAsStored) {
  const char* stored = R"({"timestamp":1765000000123,"mode":"bible","modeLabel":"bible Genesis 1",
    "language":"bible","wpm":62,"rawWpm":66,"accuracy":97,"consistency":71,"durationMs":41234.5,
    "chars":{"correct":250,"incorrect":4,"extra":1,"missed":0},
    "timeline":[{"second":1,"raw":60,"wpm":60,"errors":0},{"second":2,"raw":72,"wpm":66,"errors":1}],
    "errorsByChar":{"e":1,"space":2},"invalid":false,"repeated":true,"id":7})";
  const std::optional<TestResult> read = resultFromJson(Json::parse(stored));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->wpm, 62);
  EXPECT_EQ(read->durationMs, 41234.5);
  EXPECT_EQ(resultToJson(*read).dump(), normalised(stored));
}

TEST(StoredForms, SnapshotOfAnUnknownModeIsNotRead) {
  const Json stored{{"mode", "sauce"}, {"target", "ab"}, {"typed", ""}, {"status", "idle"},
                    {"keystrokes", {{"t", Json::array()}, {"index", Json::array()}, {"expected", ""},
                                    {"typed", ""}, {"correct", ""}}}};
  EXPECT_FALSE(snapshotFromJson(stored).has_value());
  // Only the mode differs from the refused record, so the mode alone was the reason. The record
  // also has no times, label or verse marks, which shows that a snapshot can be read without them.
  Json known = stored;
  known["mode"] = "bible";
  EXPECT_TRUE(snapshotFromJson(known).has_value());
}

}  // namespace
}  // namespace quillow
