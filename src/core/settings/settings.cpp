#include "settings/settings.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace quillow {

namespace {



struct IntRule {
  double min, max, step, origin;
};

// Bounds of the numeric settings. Counts are capped so a hand-edited record cannot ask for
// a text of billions of words.
IntRule ruleFor(std::string_view key) {
  if (key == "timeOption") return {1, 86400, 1, 0};
  if (key == "wordsOption") return {1, 10000, 1, 0};
  if (key == "fontSize") return {18, 52, 2, 18};
  if (key == "codeFontSize") return {10, 28, 1, 0};
  if (key == "targetWpm") return {0, 300, 5, 0};
  if (key == "bibleChapter") return {1, 150, 1, 0};
  if (key == "practiceLesson") return {0, 22, 1, 0};
  if (key == "practiceWpmGoal") return {5, 1000, 1, 0};
  if (key == "practiceAccGoal") return {50, 100, 1, 0};
  return {0, 0, 1, 0};
}

bool readInt(const Json& value, std::string_view key, int& out) {
  if (!value.is_number()) return false;
  const IntRule r = ruleFor(key);
  double v = value.get<double>();
  if (!std::isfinite(v)) return false;
  v = std::clamp(v, r.min, r.max);
  v = r.origin + std::floor((v - r.origin) / r.step + 0.5) * r.step;
  out = static_cast<int>(std::clamp(v, r.min, r.max));
  return true;
}

template <typename T>
bool readAs(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return false;
  } else {
    if (!value.is_string()) return false;
  }
  out = value.get<T>();
  return true;
}

bool readModifiers(const Json& value, Modifiers& out, ModifiersMerge merge) {
  if (!value.is_object()) return false;
  Modifiers m = merge == ModifiersMerge::Overlay ? out : Modifiers{false, false, false};
  auto flag = [&](const char* name, bool& field) {
    auto it = value.find(name);
    if (it != value.end() && it->is_boolean()) field = it->get<bool>();
  };
  flag("punctuation", m.punctuation);
  flag("numbers", m.numbers);
  flag("capitals", m.capitals);
  out = m;
  return true;
}

constexpr std::array kTextShapingKeys{"mode",     "timeOption", "wordsOption", "quoteLength",
                                      "codeLang", "codeSize",   "modifiers",   "customText"};

}  // namespace

bool isTextShapingKey(const std::string& key) {
  return std::find(kTextShapingKeys.begin(), kTextShapingKeys.end(), key) != kTextShapingKeys.end();
}

std::vector<std::string> applySettingsPatch(Settings& s, const Json& patch, ModifiersMerge merge) {
  std::vector<std::string> applied;
  if (!patch.is_object()) return applied;
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    bool ok = false;
    if (key == "theme") ok = readAs(v, s.theme);
    else if (key == "layout") ok = readAs(v, s.layout);
    else if (key == "mode") ok = readAs(v, s.mode);
    else if (key == "timeOption") ok = readInt(v, key, s.timeOption);
    else if (key == "wordsOption") ok = readInt(v, key, s.wordsOption);
    else if (key == "quoteLength") ok = readAs(v, s.quoteLength);
    else if (key == "codeLang") ok = readAs(v, s.codeLang);
    else if (key == "codeSize") ok = readAs(v, s.codeSize);
    else if (key == "modifiers") ok = readModifiers(v, s.modifiers, merge);
    else if (key == "fontSize") ok = readInt(v, key, s.fontSize);
    else if (key == "codeFontSize") ok = readInt(v, key, s.codeFontSize);
    else if (key == "smoothCaret") ok = readAs(v, s.smoothCaret);
    else if (key == "customText") ok = readAs(v, s.customText);
    else if (key == "customIsCode") ok = readAs(v, s.customIsCode);
    else if (key == "targetWpm") ok = readInt(v, key, s.targetWpm);
    else if (key == "bibleBook") ok = readAs(v, s.bibleBook);
    else if (key == "bibleChapter") ok = readInt(v, key, s.bibleChapter);
    else if (key == "practiceLesson") ok = readInt(v, key, s.practiceLesson);
    else if (key == "practiceKind") ok = readAs(v, s.practiceKind);
    else if (key == "practiceWpmGoal") ok = readInt(v, key, s.practiceWpmGoal);
    else if (key == "practiceAccGoal") ok = readInt(v, key, s.practiceAccGoal);
    else if (key == "bibleVisible") ok = readAs(v, s.bibleVisible);
    if (ok) applied.push_back(key);
  }
  return applied;
}

Settings settingsFromJson(const Json& stored) {
  Settings s;
  applySettingsPatch(s, stored, ModifiersMerge::Replace);
  return s;
}

Json settingsToJson(const Settings& s) {
  return Json{
      {"theme", s.theme},
      {"layout", s.layout},
      {"mode", s.mode},
      {"timeOption", s.timeOption},
      {"wordsOption", s.wordsOption},
      {"quoteLength", s.quoteLength},
      {"codeLang", s.codeLang},
      {"codeSize", s.codeSize},
      {"modifiers",
       {{"punctuation", s.modifiers.punctuation},
        {"numbers", s.modifiers.numbers},
        {"capitals", s.modifiers.capitals}}},
      {"fontSize", s.fontSize},
      {"codeFontSize", s.codeFontSize},
      {"smoothCaret", s.smoothCaret},
      {"customText", s.customText},
      {"customIsCode", s.customIsCode},
      {"targetWpm", s.targetWpm},
      {"bibleBook", s.bibleBook},
      {"bibleChapter", s.bibleChapter},
      {"practiceLesson", s.practiceLesson},
      {"practiceKind", s.practiceKind},
      {"practiceWpmGoal", s.practiceWpmGoal},
      {"practiceAccGoal", s.practiceAccGoal},
      {"bibleVisible", s.bibleVisible},
  };
}

}  // namespace quillow
