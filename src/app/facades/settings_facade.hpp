// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's settings as QML sees them: one typed property per field, each written back as a
// one-field update and told only when its value really changed; the offered values and bounds
// come from the core's field table.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

#include "settings/settings.hpp"
#include "text/json.hpp"

namespace quillow {

// Declares the QML side of the user's settings and the small value types handed out with them. A
// property is read through a getter that converts a field of the state returned by s(), and
// written through a setter that sends a patch with update() and emits nothing itself. The signal
// follows once CoreServices reports a change and onSettingsChanged() finds the field different
// from last_. The lists and ranges come from static methods that read the core's tables, not the
// user's state. The facade holds a reference to its CoreServices and must not outlive it.
class CoreServices;

namespace qmlenums {
// The test modes, in the order of the core's mode table.
namespace TestMode {
// Gives the namespace a meta-object, which Q_ENUM_NS below registers the enum in, so that QML can
// write TestMode.Words. A namespace per enum also keeps short names such as Time or Code from
// clashing.
Q_NAMESPACE
QML_ELEMENT
enum Value { Unknown = -1, Time, Words, Quotes, Code, Custom, Adaptive, CodeLab, Bible, Practice };
// Counting on from Unknown = -1, Time is 0 and Practice is 8. The numbers are cast straight to the
// core's Mode, so a new mode goes in at the same place on both sides, with a matching
// static_assert in the source file.
Q_ENUM_NS(Value)
}  // namespace TestMode
}  // namespace qmlenums
namespace TestModes = qmlenums::TestMode;

// A number setting's range and step.
struct NumberRange {
  // Lets QML read the fields of a plain value that is no QObject. The macro leaves the struct in a
  // private section, hence the explicit public: before the members.
  Q_GADGET
  QML_VALUE_TYPE(numberRange)
  Q_PROPERTY(int minimum MEMBER minimum CONSTANT)
  Q_PROPERTY(int maximum MEMBER maximum CONSTANT)
  Q_PROPERTY(int step MEMBER step CONSTANT)
 public:
  // These defaults are also the answer of rangeOf() for an unknown field name. A step of 1 instead
  // of 0 keeps a division by it defined.
  int minimum = 0, maximum = 0, step = 1;
};

// A mode's button in the top bar.
struct TopBarMode {
  // Reaches QML wrapped in a QVariant, one per entry of topBarModes(); the gadget's properties let
  // a delegate read the fields by name.
  Q_GADGET
  QML_VALUE_TYPE(topBarMode)
  Q_PROPERTY(int mode MEMBER mode CONSTANT)  // a TestMode value
  Q_PROPERTY(QString id MEMBER id CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
 public:
  // Has the same numbers as TestMode, so it can be compared with Settings.mode and assigned to it.
  // The default 0 equals Time, not Unknown.
  int mode = 0;
  QString id, label;
  // Lets Qt compare two QVariants holding this type by content; without an equality operator they
  // would count as different.
  bool operator==(const TopBarMode&) const = default;
};

// An option of a dropdown: the value it sets, its label and a hint shown beside it.
struct DropdownOption {
  // Serves lists from different tables: code languages fill label with a name and hint with
  // bullets, while languages repeat the id as label and leave hint empty.
  Q_GADGET
  QML_VALUE_TYPE(dropdownOption)
  Q_PROPERTY(QString value MEMBER value CONSTANT)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
  Q_PROPERTY(QString hint MEMBER hint CONSTANT)
 public:
  // The value is what goes back to a setter such as setCodeLang(), so it carries the id and not
  // the shown text.
  QString value, label, hint;
  // Covers all three texts, so two options that differ only in their hint are unequal.
  bool operator==(const DropdownOption&) const = default;
};

// QML knows this class as Settings. Neither constructor argument has a default, so QML cannot
// build an instance by itself and has to go through create(). A new writable setting needs parts
// that agree: the property, its getter and setter, its signal and a comparison in
// onSettingsChanged().
class SettingsFacade : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Settings)
  QML_SINGLETON

  Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
  Q_PROPERTY(QString layout READ layout WRITE setLayout NOTIFY layoutChanged)
  Q_PROPERTY(quillow::qmlenums::TestMode::Value mode READ mode WRITE setMode NOTIFY modeChanged)
  Q_PROPERTY(int timeOption READ timeOption WRITE setTimeOption NOTIFY timeOptionChanged)
  Q_PROPERTY(int wordsOption READ wordsOption WRITE setWordsOption NOTIFY wordsOptionChanged)
  Q_PROPERTY(QString quoteLength READ quoteLength WRITE setQuoteLength NOTIFY quoteLengthChanged)
  Q_PROPERTY(QString codeLang READ codeLang WRITE setCodeLang NOTIFY codeLangChanged)
  Q_PROPERTY(QString codeSize READ codeSize WRITE setCodeSize NOTIFY codeSizeChanged)
  Q_PROPERTY(bool punctuation READ punctuation WRITE setPunctuation NOTIFY punctuationChanged)
  Q_PROPERTY(bool numbers READ numbers WRITE setNumbers NOTIFY numbersChanged)
  Q_PROPERTY(bool capitals READ capitals WRITE setCapitals NOTIFY capitalsChanged)
  // The word texts' language, by id ("english", "german", …), and whether its own quotes and
  // question marks dress the punctuation.
  Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
  Q_PROPERTY(bool languagePunctuation READ languagePunctuation WRITE setLanguagePunctuation NOTIFY
                 languagePunctuationChanged)
  Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
  Q_PROPERTY(int codeFontSize READ codeFontSize WRITE setCodeFontSize NOTIFY codeFontSizeChanged)
  Q_PROPERTY(bool smoothCaret READ smoothCaret WRITE setSmoothCaret NOTIFY smoothCaretChanged)
  Q_PROPERTY(QString customText READ customText WRITE setCustomText NOTIFY customTextChanged)
  Q_PROPERTY(bool customIsCode READ customIsCode WRITE setCustomIsCode NOTIFY customIsCodeChanged)
  Q_PROPERTY(int targetWpm READ targetWpm WRITE setTargetWpm NOTIFY targetWpmChanged)
  Q_PROPERTY(QString bibleBook READ bibleBook WRITE setBibleBook NOTIFY bibleBookChanged)
  Q_PROPERTY(int bibleChapter READ bibleChapter WRITE setBibleChapter NOTIFY bibleChapterChanged)
  Q_PROPERTY(int practiceLesson READ practiceLesson WRITE setPracticeLesson NOTIFY practiceLessonChanged)
  Q_PROPERTY(QString practiceKind READ practiceKind WRITE setPracticeKind NOTIFY practiceKindChanged)
  // "" follows the system's layout; else a layout id, "de" or "us(dvorak)".
  Q_PROPERTY(QString keyboardLayout READ keyboardLayout WRITE setKeyboardLayout NOTIFY keyboardLayoutChanged)
  Q_PROPERTY(int practiceWpmGoal READ practiceWpmGoal WRITE setPracticeWpmGoal NOTIFY practiceWpmGoalChanged)
  Q_PROPERTY(int practiceAccGoal READ practiceAccGoal WRITE setPracticeAccGoal NOTIFY practiceAccGoalChanged)
  Q_PROPERTY(bool bibleVisible READ bibleVisible WRITE setBibleVisible NOTIFY bibleVisibleChanged)

  // The top bar's modes (a topBarMode each), the offered values (code languages: a dropdownOption
  // each) and the bounds of the number fields.
  Q_PROPERTY(QVariantList topBarModes READ topBarModes CONSTANT)
  Q_PROPERTY(QList<int> timePresets READ timePresets CONSTANT)
  Q_PROPERTY(QList<int> wordsPresets READ wordsPresets CONSTANT)
  Q_PROPERTY(QStringList quoteLengths READ quoteLengths CONSTANT)
  Q_PROPERTY(QStringList codeSizes READ codeSizes CONSTANT)
  Q_PROPERTY(QVariantList codeLanguages READ codeLanguages CONSTANT)
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)
  Q_PROPERTY(quillow::NumberRange fontSizeRange READ fontSizeRange CONSTANT)
  Q_PROPERTY(quillow::NumberRange codeFontSizeRange READ codeFontSizeRange CONSTANT)
  Q_PROPERTY(quillow::NumberRange targetWpmRange READ targetWpmRange CONSTANT)
  // Whether the current mode takes the punctuation, numbers and capitals modifiers.
  Q_PROPERTY(bool modeTakesModifiers READ modeTakesModifiers NOTIFY modeChanged)

 public:
  // The settings as they stand now become the base for later comparisons, so values already in
  // place are not signalled; QML gets them with its first read.
  SettingsFacade(CoreServices& core, QObject* parent);
  // Only looks an existing instance up by its engine, so the facade set must be reachable from
  // that engine before QML first uses Settings.
  static SettingsFacade* create(QQmlEngine* engine, QJSEngine*);

  // The getters keep no cache. The text ones convert from UTF-8 on every read, which for a long
  // customText is a full copy each time.
  QString theme() const { return QString::fromStdString(s().theme); }
  QString layout() const { return QString::fromStdString(s().layout); }
  // Defined in the source file, beside the assertions its numeric cast depends on.
  TestModes::Value mode() const;
  int timeOption() const { return s().timeOption; }
  int wordsOption() const { return s().wordsOption; }
  QString quoteLength() const { return QString::fromStdString(s().quoteLength); }
  QString codeLang() const { return QString::fromStdString(s().codeLang); }
  QString codeSize() const { return QString::fromStdString(s().codeSize); }
  // The three modifiers sit one level down in the settings, and their setters build a nested patch
  // to match.
  bool punctuation() const { return s().modifiers.punctuation; }
  bool numbers() const { return s().modifiers.numbers; }
  bool capitals() const { return s().modifiers.capitals; }
  // The setting itself is not held as text, so the getter looks up its id.
  QString language() const;
  bool languagePunctuation() const { return s().languagePunctuation; }
  int fontSize() const { return s().fontSize; }
  int codeFontSize() const { return s().codeFontSize; }
  bool smoothCaret() const { return s().smoothCaret; }
  QString customText() const { return QString::fromStdString(s().customText); }
  bool customIsCode() const { return s().customIsCode; }
  int targetWpm() const { return s().targetWpm; }
  QString bibleBook() const { return QString::fromStdString(s().bibleBook); }
  int bibleChapter() const { return s().bibleChapter; }
  int practiceLesson() const { return s().practiceLesson; }
  QString practiceKind() const { return QString::fromStdString(s().practiceKind); }
  QString keyboardLayout() const { return QString::fromStdString(s().keyboardLayout); }
  int practiceWpmGoal() const { return s().practiceWpmGoal; }
  int practiceAccGoal() const { return s().practiceAccGoal; }
  bool bibleVisible() const { return s().bibleVisible; }

  // No setter stores its value here. If the store keeps something other than what was passed, the
  // property reads back what the store holds.
  void setTheme(const QString& value);
  void setLayout(const QString& value);
  void setMode(TestModes::Value value);
  void setTimeOption(int value);
  void setWordsOption(int value);
  void setQuoteLength(const QString& value);
  void setCodeLang(const QString& value);
  void setCodeSize(const QString& value);
  void setPunctuation(bool value);
  void setNumbers(bool value);
  void setCapitals(bool value);
  // Takes an id as offered by languages() and returned by language().
  void setLanguage(const QString& value);
  void setLanguagePunctuation(bool value);
  void setFontSize(int value);
  void setCodeFontSize(int value);
  void setSmoothCaret(bool value);
  void setCustomText(const QString& value);
  void setCustomIsCode(bool value);
  void setTargetWpm(int value);
  void setBibleBook(const QString& value);
  void setBibleChapter(int value);
  void setPracticeLesson(int value);
  void setPracticeKind(const QString& value);
  void setKeyboardLayout(const QString& value);
  void setPracticeWpmGoal(int value);
  void setPracticeAccGoal(int value);
  void setBibleVisible(bool value);

  static QVariantList topBarModes();
  // The compiler cannot check these field names; they must match the core's field table exactly.
  static QList<int> timePresets() { return presetsOf("timeOption"); }
  static QList<int> wordsPresets() { return presetsOf("wordsOption"); }
  static QStringList quoteLengths() { return choicesOf("quoteLength"); }
  static QStringList codeSizes() { return choicesOf("codeSize"); }
  static QVariantList codeLanguages();
  static QVariantList languages();
  static NumberRange fontSizeRange() { return rangeOf("fontSize"); }
  static NumberRange codeFontSizeRange() { return rangeOf("codeFontSize"); }
  static NumberRange targetWpmRange() { return rangeOf("targetWpm"); }
  bool modeTakesModifiers() const;

  // The custom text dialog's confirmation: text, kind and the custom mode in one update.
  Q_INVOKABLE void useCustomText(const QString& text, bool isCode);

 signals:
  // The signals carry no value: when onSettingsChanged() emits one, the getter already returns the
  // new setting.
  void themeChanged();
  void layoutChanged();
  void modeChanged();
  void timeOptionChanged();
  void wordsOptionChanged();
  void quoteLengthChanged();
  void codeLangChanged();
  void codeSizeChanged();
  void punctuationChanged();
  void numbersChanged();
  void capitalsChanged();
  void languageChanged();
  void languagePunctuationChanged();
  void fontSizeChanged();
  void codeFontSizeChanged();
  void smoothCaretChanged();
  void customTextChanged();
  void customIsCodeChanged();
  void targetWpmChanged();
  void bibleBookChanged();
  void bibleChapterChanged();
  void practiceLessonChanged();
  void practiceKindChanged();
  void keyboardLayoutChanged();
  void practiceWpmGoalChanged();
  void practiceAccGoalChanged();
  void bibleVisibleChanged();

 private:
  // These helpers return copies, so a caller may alter the result without touching the field
  // table.
  static QList<int> presetsOf(std::string_view field);
  static QStringList choicesOf(std::string_view field);
  static NumberRange rangeOf(std::string_view field);
  // The result also shows later updates, so code that needs values from before a change must copy
  // them first.
  const Settings& s() const;
  void update(const Json& patch);
  // Runs for settings changed by other code too, not only through the setters above, so QML
  // follows both alike.
  void onSettingsChanged();

  // Must stay above last_: members are initialised in declaration order, and last_ is filled
  // through s(), which reads core_.
  CoreServices& core_;
  // A full copy on purpose: a reference into the store would make old and new the same object, and
  // no difference could be found.
  Settings last_;
};

}  // namespace quillow
