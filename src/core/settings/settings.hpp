// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings record and the one table of its fields: defaults, bounds, patches, JSON.
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "settings/languages.hpp"
#include "settings/modes.hpp"
#include "text/json.hpp"

namespace quillow {

struct Modifiers {
  bool punctuation = false;
  bool numbers = false;
  bool capitals = false;
  bool operator==(const Modifiers&) const = default;
};

struct Settings {
  std::string theme = "aurora";
  std::string layout = "soft";
  Mode mode = Mode::Time;
  int timeOption = 30;
  int wordsOption = 25;
  std::string quoteLength = "medium";
  std::string codeLang = "typescript";
  std::string codeSize = "short";
  Modifiers modifiers;
  Language language = Language::English;  // of the word texts
  bool languagePunctuation = false;       // the language's own quotes and marks
  int fontSize = 30;
  int codeFontSize = 14;
  bool smoothCaret = true;
  std::string customText;
  bool customIsCode = false;
  int targetWpm = 0;
  std::string bibleBook = "Ge";
  int bibleChapter = 1;
  int practiceLesson = 0;
  std::string practiceKind = "keys";
  int practiceWpmGoal = 40;
  int practiceAccGoal = 95;
  bool bibleVisible = false;
  std::string keyboardLayout;  // "de", "us(dvorak)"; "" follows the system's layout

  bool operator==(const Settings&) const = default;
};

// A stored number is rounded to origin + k × step and clamped to [min, max].
struct NumberBounds {
  int min = 0, max = 0, step = 1, origin = 0;
};

// One field of the record.
struct SettingField {
  using Member = std::variant<std::string Settings::*, int Settings::*, bool Settings::*, Modifiers Settings::*,
                              Mode Settings::*, Language Settings::*>;
  std::string_view name;
  Member member;
  bool shapesText = false;                      // a change asks for a fresh text
  NumberBounds bounds{};                        // numbers only
  std::span<const std::string_view> choices{};  // the values offered for a closed text field
  std::span<const int> presets{};               // the numbers offered as buttons
};

// Every field, in the record's order.
std::span<const SettingField> settingFields();
// The field called `name`, or nullptr.
const SettingField* settingField(std::string_view name);

// Keys whose change asks for a fresh text.
bool isTextShapingKey(std::string_view key);

enum class ModifiersMerge {
  Replace,  // a stored record replaces the default one whole; missing flags are off
  Overlay,  // an update changes only the flags it names
};

// Overlays the keys of `patch` (a JSON object) onto `settings`. A key of the wrong type keeps
// the current value; numbers are rounded and clamped to their bounds; unknown keys are ignored.
// Returns the names of the keys that were present and usable.
std::vector<std::string> applySettingsPatch(Settings& settings, const Json& patch,
                                            ModifiersMerge merge);

// The defaults overlaid by a stored record; anything that is not an object yields the defaults.
Settings settingsFromJson(const Json& stored);
Json settingsToJson(const Settings& settings);

}  // namespace quillow
