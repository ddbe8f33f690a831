// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillow {

namespace {

// The rows of kFields hold spans over these arrays, so they must live as long as the table. They
// list what is offered; the read functions do not compare a value with them.
constexpr std::array<std::string_view, 5> kQuoteLengths{"short", "medium", "long", "thicc", "favorite"};
constexpr std::array<std::string_view, 3> kCodeSizes{"short", "medium", "long"};
constexpr std::array<int, 4> kTimePresets{15, 30, 60, 120};
constexpr std::array<int, 4> kWordsPresets{10, 25, 50, 100};

using S = Settings;
// Counts are capped so a hand-edited record cannot ask for a text of billions of words.
const std::array<SettingField, 25> kFields{{
    {"theme", &S::theme},
    {"layout", &S::layout},
    {"mode", &S::mode, true},
    {"timeOption", &S::timeOption, true, {1, 86400, 1, 0}, {}, kTimePresets},
    {"wordsOption", &S::wordsOption, true, {1, 10000, 1, 0}, {}, kWordsPresets},
    {"quoteLength", &S::quoteLength, true, {}, kQuoteLengths},
    {"codeLang", &S::codeLang, true},
    {"codeSize", &S::codeSize, true, {}, kCodeSizes},
    {"modifiers", &S::modifiers, true},
    {"language", &S::language, true},
    {"languagePunctuation", &S::languagePunctuation, true},
    {"fontSize", &S::fontSize, false, {18, 52, 2, 18}},
    {"codeFontSize", &S::codeFontSize, false, {10, 28, 1, 0}},
    {"smoothCaret", &S::smoothCaret},
    {"customText", &S::customText, true},
    {"customIsCode", &S::customIsCode},
    {"targetWpm", &S::targetWpm, false, {0, 300, 5, 0}},
    {"bibleBook", &S::bibleBook},
    {"bibleChapter", &S::bibleChapter, false, {1, 150, 1, 0}},
    {"practiceLesson", &S::practiceLesson, false, {0, 22, 1, 0}},
    {"practiceKind", &S::practiceKind},
    {"practiceWpmGoal", &S::practiceWpmGoal, false, {5, 1000, 1, 0}},
    {"practiceAccGoal", &S::practiceAccGoal, false, {50, 100, 1, 0}},
    {"bibleVisible", &S::bibleVisible},
    {"keyboardLayout", &S::keyboardLayout},
}};

// Clamps, rounds to the nearest step counted from origin, then clamps again. For fontSize, with
// bounds 18 to 52, step 2 and origin 18, a 23 becomes 18 + floor(2.5 + 0.5) × 2 = 24. Halves
// therefore go upward. A rejected value leaves out untouched, as in the other overloads.
bool read(const Json& value, const NumberBounds& b, int& out) {
  if (!value.is_number()) return false;
  double v = value.get<double>();
  // A NaN would pass through clamp unchanged, and converting it to int is undefined.
  if (!std::isfinite(v)) return false;
  v = std::clamp<double>(v, b.min, b.max);
  v = b.origin + std::floor((v - b.origin) / b.step + 0.5) * b.step;
  // Rounding can step past a limit that does not lie on the origin and step grid, so the limits
  // are applied once more before the conversion.
  out = static_cast<int>(std::clamp<double>(v, b.min, b.max));
  return true;
}

// There is no conversion between types: a stored 1 or "true" is refused and the current flag
// stays.
bool read(const Json& value, const NumberBounds&, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

bool read(const Json& value, const NumberBounds&, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

// A mode is stored as its id; an unknown id keeps the current mode.
bool read(const Json& value, const NumberBounds&, Mode& out) {
  if (!value.is_string()) return false;
  const std::optional<Mode> mode = modeFromId(value.get<std::string>());
  if (!mode) return false;
  out = *mode;
  return true;
}

// A language likewise; an unknown id keeps the current language.
bool read(const Json& value, const NumberBounds&, Language& out) {
  if (!value.is_string()) return false;
  const std::optional<Language> language = languageFromId(value.get<std::string>());
  if (!language) return false;
  out = *language;
  return true;
}

// With punctuation on, a patch of only numbers true leaves both on under Overlay, but only numbers
// on under Replace. A flag of the wrong type is skipped like a missing one, and the object still
// counts as applied.
bool read(const Json& value, ModifiersMerge merge, Modifiers& out) {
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

Json toJson(const Modifiers& m) {
  return Json{{"punctuation", m.punctuation}, {"numbers", m.numbers}, {"capitals", m.capitals}};
}
Json toJson(Mode mode) { return Json(std::string(modeId(mode))); }
Json toJson(Language language) { return Json(std::string(languageId(language))); }
// Overload resolution prefers the ordinary functions above, so modifiers, modes and languages keep
// their own forms and only the plain strings, numbers and flags come here.
template <typename T>
Json toJson(const T& value) {
  return Json(value);
}

}  // namespace

std::span<const SettingField> settingFields() { return kFields; }

// The pointer refers to the static table, so it stays valid and callers need not copy the field.
const SettingField* settingField(std::string_view name) {
  const auto it = std::find_if(kFields.begin(), kFields.end(), [&](const SettingField& f) { return f.name == name; });
  return it == kFields.end() ? nullptr : &*it;
}

bool isTextShapingKey(std::string_view key) {
  const SettingField* field = settingField(key);
  return field && field->shapesText;
}

// Looks each patch key up in the table and lets the field's member pointer type select the
// matching read. Keys are handled independently, so one refused value does not undo the others.
// The returned names include keys whose value was already the current one.
std::vector<std::string> applySettingsPatch(Settings& s, const Json& patch, ModifiersMerge merge) {
  std::vector<std::string> applied;
  if (!patch.is_object()) return applied;
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    const SettingField* field = settingField(it.key());
    if (!field) continue;
    // decltype(s.*member) is a reference type, so the reference is removed before comparing it
    // with Modifiers. Only the Modifiers overload of read takes merge; the others take bounds,
    // which is why the branch is decided at compile time.
    const bool ok = std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(s.*member)>;
          if constexpr (std::is_same_v<T, Modifiers>) return read(it.value(), merge, s.*member);
          else return read(it.value(), field->bounds, s.*member);
        },
        field->member);
    if (ok) applied.push_back(it.key());
  }
  return applied;
}

// Starting from a fresh Settings gives each missing or refused key its default.
Settings settingsFromJson(const Json& stored) {
  Settings s;
  applySettingsPatch(s, stored, ModifiersMerge::Replace);
  return s;
}

// Writes under the same table names that applySettingsPatch looks up. A member added to Settings
// without a row in kFields would be neither saved nor restored.
Json settingsToJson(const Settings& s) {
  Json json = Json::object();
  for (const SettingField& field : kFields)
    std::visit([&](auto member) { json[std::string(field.name)] = toJson(s.*member); }, field.member);
  return json;
}

}  // namespace quillow
