// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record: defaults, stored records of any age or shape, bounds.
#include <gtest/gtest.h>

#include "settings/settings.hpp"

namespace quillow {
namespace {

// Checks how settings pass between JSON and the record, and how mode ids and labels are read. The
// reader accepts any JSON and falls back to the default key by key, fitting numbers to their step
// and bounds. A patch instead changes a record already in use and reports which keys it applied.
TEST(Settings, DefaultsRoundTripThroughJson) {
  const Settings defaults;
  EXPECT_EQ(settingsFromJson(settingsToJson(defaults)), defaults);
  // One entry for each stored setting; adding a setting means raising this number.
  EXPECT_EQ(settingsToJson(defaults).size(), 25u);
  EXPECT_EQ(defaults.theme, "aurora");
  EXPECT_EQ(defaults.codeLang, "typescript");
  EXPECT_EQ(defaults.fontSize, 30);
}

TEST(Settings, AnythingButAnObjectYieldsTheDefaults) {
  for (const Json& stored : {Json(), Json("settings"), Json(7), Json::array({1, 2})})
    EXPECT_EQ(settingsFromJson(stored), Settings{}) << stored.dump();
}

TEST(Settings, OldRecordsAreCompletedAndModifiersReplacedWhole) {
  const Settings s = settingsFromJson(Json::parse(R"({"theme":"nord","timeOption":60,"modifiers":{"numbers":true}})"));
  EXPECT_EQ(s.theme, "nord");
  EXPECT_EQ(s.timeOption, 60);
  EXPECT_EQ(s.layout, "soft");
  // Flags missing from a stored object become false here, whereas an overlay patch leaves them as
  // they were.
  EXPECT_EQ(s.modifiers, (Modifiers{false, true, false}));
}

TEST(Settings, WrongTypesKeepTheDefault) {
  const Settings s = settingsFromJson(Json::parse(
      R"({"theme":3,"timeOption":"60","smoothCaret":"no","modifiers":[true],"customText":null,"fontSize":true,
          "mode":"zzz","unknownKey":1})"));
  EXPECT_EQ(s, Settings{});  // an unknown mode too: modes are a closed set
  EXPECT_EQ(settingsToJson(s)["mode"], "time");
}

TEST(Settings, NumbersAreRoundedToTheirStepAndClamped) {
  struct Case {
    const char* key;
    double stored;
    int expected;
  };
  // Font sizes go in steps of 2: 25.4 / 2 = 12.7 rounds to 13 and gives 26, and the half in 31 / 2
  // = 15.5 goes up to give 32. The target speed goes in steps of 5, so 7 drops to 5 and 8 rises to
  // 10. A value such as 1e12 does not fit a 32-bit int, so it has to be bounded while still a
  // double.
  const Case cases[] = {
      {"fontSize", 17, 18},     {"fontSize", 53, 52},       {"fontSize", 31, 32},      {"fontSize", 25.4, 26},
      {"codeFontSize", 9.6, 10}, {"codeFontSize", 40, 28},  {"targetWpm", 302, 300},   {"targetWpm", 7, 5},
      {"targetWpm", 8, 10},      {"targetWpm", -5, 0},      {"timeOption", 0, 1},      {"timeOption", 12.6, 13},
      {"timeOption", 1e12, 86400}, {"wordsOption", -3, 1},  {"wordsOption", 1e9, 10000}, {"practiceAccGoal", 40, 50},
      {"practiceAccGoal", 101, 100}, {"practiceWpmGoal", 0, 5}, {"practiceLesson", 30, 22}, {"bibleChapter", 0, 1},
  };
  for (const auto& c : cases) {
    const Json stored = settingsToJson(settingsFromJson(Json{{c.key, c.stored}}));
    EXPECT_EQ(stored[c.key].get<int>(), c.expected) << c.key << " " << c.stored;
  }
}

TEST(Settings, UpdatesOverlayOneModifierFlagAndReportTheKeysTheyHeld) {
  Settings s;
  s.modifiers = {true, false, false};
  const auto keys = applySettingsPatch(s, Json::parse(R"({"modifiers":{"capitals":true},"fontSize":"big"})"),
                                       ModifiersMerge::Overlay);
  EXPECT_EQ(s.modifiers, (Modifiers{true, false, true}));
  // The font size had the wrong type, so it is neither applied nor reported.
  EXPECT_EQ(keys, std::vector<std::string>{"modifiers"});
  EXPECT_TRUE(isTextShapingKey("customText"));
  EXPECT_FALSE(isTextShapingKey("fontSize"));
}

TEST(Modes, IdsReadBackAndLabelsGiveTheirDetail) {
  for (const ModeInfo& m : modes()) {
    EXPECT_EQ(modeFromId(m.id), m.mode) << m.id;
    EXPECT_EQ(modeId(m.mode), m.id);
  }
  EXPECT_EQ(modeFromId("Time"), std::nullopt);
  EXPECT_EQ(modeFromId(""), std::nullopt);

  struct Case {
    std::string_view label;
    Mode mode;
    std::optional<std::string_view> detail;
  };
  // The mode's word must be the whole label or be followed by a blank, which rules out
  // "sources/x.c". An empty detail means the label matched without one; nullopt means it belongs
  // to another mode.
  const Case cases[] = {
      {"source main.rs", Mode::CodeLab, "main.rs"},
      {"source", Mode::CodeLab, ""},
      {"sources/x.c", Mode::CodeLab, std::nullopt},
      {"bible Genesis 1", Mode::Bible, "Genesis 1"},
      {"bible Genesis 1", Mode::CodeLab, std::nullopt},
      {"practice L3 keys", Mode::Practice, "L3 keys"},
  };
  for (const Case& c : cases) EXPECT_EQ(modeLabelDetail(c.label, c.mode), c.detail) << c.label;
  EXPECT_EQ(modeLabel("source", "main.rs"), "source main.rs");
  // An empty detail adds no trailing blank.
  EXPECT_EQ(modeLabel("custom", ""), "custom");
}

}  // namespace
}  // namespace quillow
