#pragma once
// The central store as QML sees it: fields as properties with change signals, actions as methods.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <memory>
#include <thread>

#include "ports/clock.hpp"
#include "input/key_router.hpp"
#include "ports/random.hpp"
#include "sources/code_collection.hpp"
#include "sources/quote_collection.hpp"
#include "sources/text_builder.hpp"
#include "store/app_store.hpp"
#include "view/typing_view.hpp"

class QKeyEvent;

namespace quillow {

class StoreAdapter : public QObject, public Appearance {
  Q_OBJECT
  QML_NAMED_ELEMENT(AppStore)
  QML_SINGLETON

  Q_PROPERTY(bool hydrated READ hydrated NOTIFY hydratedChanged)
  Q_PROPERTY(QVariantMap settings READ settings NOTIFY settingsChanged)
  Q_PROPERTY(QString mode READ mode NOTIFY settingsChanged)
  Q_PROPERTY(QString status READ status NOTIFY statusChanged)
  Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
  Q_PROPERTY(QString meta READ meta NOTIFY metaChanged)
  Q_PROPERTY(QString modeLabel READ modeLabel NOTIFY modeLabelChanged)
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  Q_PROPERTY(QString counterText READ counterText NOTIFY counterTextChanged)
  Q_PROPERTY(int personalBest READ personalBest NOTIFY personalBestChanged)
  Q_PROPERTY(QStringList trainingChars READ trainingChars NOTIFY trainingCharsChanged)
  Q_PROPERTY(QStringList selectedTrainingChars READ selectedTrainingChars NOTIFY selectedTrainingCharsChanged)
  Q_PROPERTY(QString sourceTab READ sourceTab NOTIFY sourceTabChanged)
  Q_PROPERTY(QString bibleTab READ bibleTab NOTIFY bibleTabChanged)
  Q_PROPERTY(int typedLength READ typedLength NOTIFY textChanged)
  Q_PROPERTY(int errorsLength READ errorsLength NOTIFY textChanged)
  Q_PROPERTY(int targetLength READ targetLength NOTIFY textChanged)
  Q_PROPERTY(int keystrokeCount READ keystrokeCount NOTIFY keystrokesChanged)
  Q_PROPERTY(QVariantList codeLanguages READ codeLanguages CONSTANT)

 public:
  // Preference and result storage may be absent (then nothing is stored).
  // Not default-constructible, so QML uses create() and shares this one instance.
  StoreAdapter(PreferenceWriter* prefs, ResultRecorder* results, QObject* parent);
  ~StoreAdapter() override;

  static StoreAdapter* instance();
  static StoreAdapter* create(QQmlEngine*, QJSEngine*);

  const StoreState& state() const { return store_->state(); }
  AppStore& core() { return *store_; }
  double nowMs() { return clock_.monotonicMs(); }
  // Moves the session clock forward as if that much time had passed (benchmarks).
  void skipClock(double ms) { clock_.skip(ms); }

  // Applies stored preferences and builds the first text.
  void hydrate(const StoredPreferences& stored);
  // Starts decompressing and parsing the code-sample document on a worker thread (once).
  void loadCodeSamples();
  // Starts the code-sample load if needed and blocks until it has ended (for tests).
  void waitForCodeSamples();

  // The window's keys: returns whether the key was used (and its default suppressed).
  bool handleKey(const QKeyEvent& event, bool inTextEntry);
  // Text an input method commits (composed or dead-key characters) outside text entries.
  bool handleCommittedText(const QString& text, bool inTextEntry);

  bool hydrated() const { return state().hydrated; }
  QVariantMap settings() const { return settings_; }
  QString mode() const { return QString::fromStdString(state().settings.mode); }
  QString status() const { return statusName(state().status); }
  QString screen() const { return QString::fromStdString(state().screen); }
  QString meta() const { return QString::fromStdString(state().meta); }
  QString modeLabel() const { return QString::fromStdString(state().modeLabel); }
  QString language() const { return QString::fromStdString(state().language); }
  QString counterText() const { return counterText_; }
  int personalBest() const { return state().personalBest; }
  QStringList trainingChars() const { return toStringList(state().trainingChars); }
  QStringList selectedTrainingChars() const { return toStringList(state().selectedTrainingChars); }
  QString sourceTab() const { return QString::fromStdString(state().sourceTab); }
  QString bibleTab() const { return QString::fromStdString(state().bibleTab); }
  int typedLength() const { return int(state().typedLength); }
  int errorsLength() const { return int(state().errors.size()); }
  int targetLength() const { return int(state().target.size()); }
  int keystrokeCount() const { return int(state().keystrokes.size()); }
  QVariantList codeLanguages() const;
  const WordStarts& wordStarts() const { return *wordStarts_; }

  Q_INVOKABLE void updateSettings(const QVariantMap& patch);
  Q_INVOKABLE void newTest();
  Q_INVOKABLE void restartTest();
  Q_INVOKABLE void setScreen(const QString& screen);
  Q_INVOKABLE void startAdaptive(const QStringList& chars);
  Q_INVOKABLE void type(const QString& text);
  Q_INVOKABLE void backspace();
  Q_INVOKABLE void backspaceWord();
  Q_INVOKABLE void typeIndent();
  Q_INVOKABLE QString targetText() const;

  // Appearance
  void applyTheme(const std::string& themeId) override;
  void applyLayout(const std::string& layoutId) override;

 signals:
  void hydratedChanged();
  void settingsChanged();
  void statusChanged();
  void screenChanged();
  void metaChanged();
  void modeLabelChanged();
  void languageChanged();
  void counterTextChanged();
  void personalBestChanged();
  void trainingCharsChanged();
  void selectedTrainingCharsChanged();
  void sourceTabChanged();
  void bibleTabChanged();
  void keystrokesChanged();
  // The target, the accepted text or the errors changed; `fields` says which.
  void textChanged();
  void sessionChanged(const quillow::FieldSet& fields);

 private:
  static QStringList toStringList(const std::vector<char32_t>& chars);
  void onStoreChanged(const FieldSet& fields);
  void refreshCounter();
  void apply(KeyAction action, char32_t ch);

  SkippableClock clock_;
  SystemRandom random_;
  QuoteCollection quotes_;
  CodeCollection code_;
  TextBuilder texts_;
  std::thread samplesLoader_;
  bool samplesRequested_ = false;
  std::unique_ptr<AppStore> store_;
  QVariantMap settings_;
  QString counterText_;
  std::unique_ptr<WordStarts> wordStarts_;
  QTimer tick_;
};

}  // namespace quillow
