// SPDX-License-Identifier: GPL-3.0-or-later
#include "facades/settings_facade.hpp"

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "settings/modes.hpp"
#include "sources/code_languages.hpp"
#include "qt_strings.hpp"

namespace quillow {

// Reads and writes the core's settings on behalf of QML. Getters read the store's current state
// through s(), and setters hand update() a JSON patch holding only what is to change. The way back
// is the core's changed signal, which the constructor filters for Field::Settings;
// onSettingsChanged() then compares the new settings with the copy in last_ and emits one signal
// per differing field. The lists and ranges for QML's controls are built from the core's tables
// instead and need no signal.
SettingsFacade::SettingsFacade(CoreServices& core, QObject* parent) : QObject(parent), core_(core), last_(s()) {
  connect(&core_, &CoreServices::changed, this, [this](const FieldSet& fields) {
    // Changes without the settings field are skipped, so the full copy and the long comparison run
    // only when a setting may have changed.
    if (has(fields, Field::Settings)) onSettingsChanged();
  });
}

SettingsFacade* SettingsFacade::create(QQmlEngine* engine, QJSEngine*) {
  SettingsFacade* settings = facadesOf(engine).settings;
  // The QML engine would otherwise own what a singleton's factory returns and delete it, while the
  // facade set still points to it.
  QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
  return settings;
}

// Returns a reference into the store's state, not a copy, so each getter sees the current value.
// It already runs while the constructor is initialising last_, so it may use core_ but no member
// declared after it.
const Settings& SettingsFacade::s() const { return core_.state().settings; }

// Changes nothing in the facade itself: last_ keeps the old values until the changed signal comes
// back, and only then are properties told.
void SettingsFacade::update(const Json& patch) { core_.store().updateSettings(patch); }

// mode() and setMode() convert between the two enumerations by number alone, so each pair must be
// equal. Reordering one side stops the build here instead of silently selecting another mode. A
// new mode needs its own line.
static_assert(int(TestModes::Time) == int(Mode::Time) && int(TestModes::Words) == int(Mode::Words) &&
              int(TestModes::Quotes) == int(Mode::Quotes) && int(TestModes::Code) == int(Mode::Code) &&
              int(TestModes::Custom) == int(Mode::Custom) && int(TestModes::Adaptive) == int(Mode::Adaptive) &&
              int(TestModes::CodeLab) == int(Mode::CodeLab) && int(TestModes::Bible) == int(Mode::Bible) &&
              int(TestModes::Practice) == int(Mode::Practice));

TestModes::Value SettingsFacade::mode() const { return TestModes::Value(int(s().mode)); }

void SettingsFacade::setMode(TestModes::Value value) {
  // Drops Unknown (-1) and numbers past the mode table, which have no id to look up; the setting
  // then stays as it was and no signal follows. A table of nine modes lets 0 to 8 through.
  if (value < 0 || std::size_t(value) >= modes().size()) return;
  update(Json{{"mode", std::string(modeId(Mode(int(value))))}});
}

// Depends on the mode alone, which is why the property can share modeChanged as its notifier.
bool SettingsFacade::modeTakesModifiers() const { return modeInfo(s().mode).modifiers; }

// With three separate setters a listener could meet the custom mode while the old text is still in
// place. onSettingsChanged() does emit modeChanged before customTextChanged, but by then both
// getters return the new values.
void SettingsFacade::useCustomText(const QString& text, bool isCode) {
  update(Json{{"customText", text.toStdString()}, {"customIsCode", isCode}, {"mode", std::string(modeId(Mode::Custom))}});
}

QVariantList SettingsFacade::topBarModes() {
  QVariantList list;
  for (const ModeInfo& m : modes())
    if (m.inTopBar) list.append(QVariant::fromValue(TopBarMode{int(m.mode), qstr(m.id), qstr(m.label)}));
  return list;
}

QVariantList SettingsFacade::codeLanguages() {
  QVariantList list;
  // The qualifier is needed: inside the class the plain name would find this method itself. The
  // hint repeats a bullet once per difficulty level, so a difficulty of 3 gives three bullets.
  for (const auto& l : quillow::codeLanguages())
    list.append(QVariant::fromValue(DropdownOption{qstr(l.id), qstr(l.name), QString(l.difficulty, QChar(0x2022))}));
  return list;
}

QVariantList SettingsFacade::languages() {
  QVariantList list;
  // Qualified for the same reason as in codeLanguages(). The id serves as both value and label
  // here.
  for (const LanguageInfo& l : quillow::languages())
    list.append(QVariant::fromValue(DropdownOption{qstr(l.id), qstr(l.id), QString()}));
  return list;
}

QString SettingsFacade::language() const { return qstr(languageId(s().language)); }

// Looks the field up by the same name the setters use as their JSON key. An unknown name gives an
// empty list, so a misspelling shows up as missing choices and not as an error.
QList<int> SettingsFacade::presetsOf(std::string_view name) {
  const SettingField* field = settingField(name);
  return field ? QList<int>(field->presets.begin(), field->presets.end()) : QList<int>();
}

QStringList SettingsFacade::choicesOf(std::string_view name) {
  QStringList list;
  if (const SettingField* field = settingField(name))
    for (std::string_view choice : field->choices) list.append(qstr(choice));
  return list;
}

NumberRange SettingsFacade::rangeOf(std::string_view name) {
  const SettingField* field = settingField(name);
  // An unknown name falls back to the defaults of NumberRange: 0 to 0 with a step of 1.
  return field ? NumberRange{field->bounds.min, field->bounds.max, field->bounds.step} : NumberRange{};
}

// If a patch moves fontSize from 20 to 22, only fontSizeChanged is emitted; a patch that repeats
// the current value emits nothing. A new setting needs a line here, or bindings to it will not
// refresh.
void SettingsFacade::onSettingsChanged() {
  // last_ is brought up to date before the first signal, because a handler may write another
  // setting and so lead back into this method. With last_ still old, that inner call would tell
  // the same differences again.
  const Settings was = last_;
  const Settings& now = s();
  last_ = now;
  if (was.theme != now.theme) emit themeChanged();
  if (was.layout != now.layout) emit layoutChanged();
  if (was.mode != now.mode) emit modeChanged();
  if (was.timeOption != now.timeOption) emit timeOptionChanged();
  if (was.wordsOption != now.wordsOption) emit wordsOptionChanged();
  if (was.quoteLength != now.quoteLength) emit quoteLengthChanged();
  if (was.codeLang != now.codeLang) emit codeLangChanged();
  if (was.codeSize != now.codeSize) emit codeSizeChanged();
  if (was.modifiers.punctuation != now.modifiers.punctuation) emit punctuationChanged();
  if (was.modifiers.numbers != now.modifiers.numbers) emit numbersChanged();
  if (was.modifiers.capitals != now.modifiers.capitals) emit capitalsChanged();
  if (was.language != now.language) emit languageChanged();
  if (was.languagePunctuation != now.languagePunctuation) emit languagePunctuationChanged();
  if (was.fontSize != now.fontSize) emit fontSizeChanged();
  if (was.codeFontSize != now.codeFontSize) emit codeFontSizeChanged();
  if (was.smoothCaret != now.smoothCaret) emit smoothCaretChanged();
  if (was.customText != now.customText) emit customTextChanged();
  if (was.customIsCode != now.customIsCode) emit customIsCodeChanged();
  if (was.targetWpm != now.targetWpm) emit targetWpmChanged();
  if (was.bibleBook != now.bibleBook) emit bibleBookChanged();
  if (was.bibleChapter != now.bibleChapter) emit bibleChapterChanged();
  if (was.practiceLesson != now.practiceLesson) emit practiceLessonChanged();
  if (was.practiceKind != now.practiceKind) emit practiceKindChanged();
  if (was.keyboardLayout != now.keyboardLayout) emit keyboardLayoutChanged();
  if (was.practiceWpmGoal != now.practiceWpmGoal) emit practiceWpmGoalChanged();
  if (was.practiceAccGoal != now.practiceAccGoal) emit practiceAccGoalChanged();
  if (was.bibleVisible != now.bibleVisible) emit bibleVisibleChanged();
}

// These setters neither check the value nor compare it with the current one; an unchanged value is
// filtered out on the way back, in onSettingsChanged().
void SettingsFacade::setTheme(const QString& value) { update(Json{{"theme", value.toStdString()}}); }
void SettingsFacade::setLayout(const QString& value) { update(Json{{"layout", value.toStdString()}}); }
void SettingsFacade::setTimeOption(int value) { update(Json{{"timeOption", value}}); }
void SettingsFacade::setWordsOption(int value) { update(Json{{"wordsOption", value}}); }
void SettingsFacade::setQuoteLength(const QString& value) { update(Json{{"quoteLength", value.toStdString()}}); }
void SettingsFacade::setCodeLang(const QString& value) { update(Json{{"codeLang", value.toStdString()}}); }
void SettingsFacade::setCodeSize(const QString& value) { update(Json{{"codeSize", value.toStdString()}}); }
// Names one modifier without its two siblings, so it counts on the store merging the inner object:
// if that were replaced whole, switching punctuation would lose numbers and capitals.
void SettingsFacade::setPunctuation(bool value) { update(Json{{"modifiers", {{"punctuation", value}}}}); }
void SettingsFacade::setNumbers(bool value) { update(Json{{"modifiers", {{"numbers", value}}}}); }
void SettingsFacade::setCapitals(bool value) { update(Json{{"modifiers", {{"capitals", value}}}}); }
void SettingsFacade::setLanguage(const QString& value) { update(Json{{"language", value.toStdString()}}); }
void SettingsFacade::setLanguagePunctuation(bool value) { update(Json{{"languagePunctuation", value}}); }
void SettingsFacade::setFontSize(int value) { update(Json{{"fontSize", value}}); }
void SettingsFacade::setCodeFontSize(int value) { update(Json{{"codeFontSize", value}}); }
void SettingsFacade::setSmoothCaret(bool value) { update(Json{{"smoothCaret", value}}); }
void SettingsFacade::setCustomText(const QString& value) { update(Json{{"customText", value.toStdString()}}); }
void SettingsFacade::setCustomIsCode(bool value) { update(Json{{"customIsCode", value}}); }
void SettingsFacade::setTargetWpm(int value) { update(Json{{"targetWpm", value}}); }
void SettingsFacade::setBibleBook(const QString& value) { update(Json{{"bibleBook", value.toStdString()}}); }
void SettingsFacade::setBibleChapter(int value) { update(Json{{"bibleChapter", value}}); }
void SettingsFacade::setPracticeLesson(int value) { update(Json{{"practiceLesson", value}}); }
void SettingsFacade::setPracticeKind(const QString& value) { update(Json{{"practiceKind", value.toStdString()}}); }
void SettingsFacade::setKeyboardLayout(const QString& value) {
  update(Json{{"keyboardLayout", value.toStdString()}});
}
void SettingsFacade::setPracticeWpmGoal(int value) { update(Json{{"practiceWpmGoal", value}}); }
void SettingsFacade::setPracticeAccGoal(int value) { update(Json{{"practiceAccGoal", value}}); }
void SettingsFacade::setBibleVisible(bool value) { update(Json{{"bibleVisible", value}}); }

}  // namespace quillow
