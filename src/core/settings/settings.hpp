#pragma once
// The user's settings record, its defaults and bounds, and its JSON form.
#include "text/json.hpp"
#include <string>
#include <vector>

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
  std::string mode = "time";
  int timeOption = 30;
  int wordsOption = 25;
  std::string quoteLength = "medium";
  std::string codeLang = "typescript";
  std::string codeSize = "short";
  Modifiers modifiers;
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

  bool operator==(const Settings&) const = default;
};

// Keys whose change asks for a fresh text.
bool isTextShapingKey(const std::string& key);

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
