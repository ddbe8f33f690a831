// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The central store as QML sees it: the session's fields as typed properties with change
// signals, the store's actions as methods.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <memory>

#include "navigation/screens.hpp"
#include "store/app_store.hpp"
#include "view/typing_view.hpp"

namespace quillow {

class CoreServices;

// Enumerations at the QML boundary; they mirror the core's (checked where they are converted).
namespace qmlenums {

// The session's status.
namespace SessionStatus {
Q_NAMESPACE
QML_ELEMENT
enum Value { Idle, Running, Paused, Finished };
Q_ENUM_NS(Value)
}  // namespace SessionStatus

// The screens of the core's screen table (Results is only ever shown, never chosen).
namespace ScreenId {
Q_NAMESPACE
QML_NAMED_ELEMENT(ScreenId)
enum Value { Practice, Typing, CodeLab, Analysis, History, Progress, Bible, Results };
Q_ENUM_NS(Value)
}  // namespace ScreenId

}  // namespace qmlenums
namespace SessionStatus = qmlenums::SessionStatus;
namespace ScreenIds = qmlenums::ScreenId;

class StoreFacade : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Store)
  QML_SINGLETON

  Q_PROPERTY(bool hydrated READ hydrated NOTIFY hydratedChanged)
  Q_PROPERTY(quillow::qmlenums::SessionStatus::Value status READ status NOTIFY statusChanged)
  Q_PROPERTY(quillow::qmlenums::ScreenId::Value screen READ screen NOTIFY screenChanged)
  // What the screen area shows (the screen, or Results for a finished test on Typing) and the
  // view that shows it.
  Q_PROPERTY(quillow::qmlenums::ScreenId::Value shownScreen READ shownScreen NOTIFY shownScreenChanged)
  Q_PROPERTY(QUrl screenView READ screenView NOTIFY shownScreenChanged)
  // The author of a quote test, or "".
  Q_PROPERTY(QString quoteAuthor READ quoteAuthor NOTIFY quoteAuthorChanged)
  Q_PROPERTY(QString modeLabel READ modeLabel NOTIFY modeLabelChanged)
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  Q_PROPERTY(QString counterText READ counterText NOTIFY counterTextChanged)
  Q_PROPERTY(int personalBest READ personalBest NOTIFY personalBestChanged)
  // The keys the train mode drills, upper case and spaced ("Q W"), or "" for none.
  Q_PROPERTY(QString drillKeys READ drillKeys NOTIFY drillKeysChanged)
  Q_PROPERTY(int typedLength READ typedLength NOTIFY textChanged)
  Q_PROPERTY(int errorsLength READ errorsLength NOTIFY textChanged)
  Q_PROPERTY(int targetLength READ targetLength NOTIFY textChanged)
  Q_PROPERTY(int keystrokeCount READ keystrokeCount NOTIFY keystrokesChanged)

 public:
  StoreFacade(CoreServices& core, QObject* parent);

  // QML shares the instance the composition root attached to its engine.
  static StoreFacade* create(QQmlEngine* engine, QJSEngine*);

  CoreServices& services() { return core_; }
  AppStore& core();
  const StoreState& state() const;
  double nowMs();
  const WordStarts& wordStarts() const { return *wordStarts_; }

  bool hydrated() const { return state().hydrated; }
  SessionStatus::Value status() const { return SessionStatus::Value(state().status); }
  ScreenIds::Value screen() const;
  ScreenIds::Value shownScreen() const { return shownScreen_; }
  QUrl screenView() const;
  // Where a view of the screen table lives; empty for none.
  static QUrl viewUrl(std::string_view view);
  QString quoteAuthor() const { return QString::fromStdString(state().quoteAuthor); }
  QString modeLabel() const { return QString::fromStdString(state().modeLabel); }
  QString language() const { return QString::fromStdString(state().language); }
  QString counterText() const { return counterText_; }
  int personalBest() const { return state().personalBest; }
  QString drillKeys() const;
  int typedLength() const { return int(state().typedLength); }
  int errorsLength() const { return int(state().errors.size()); }
  int targetLength() const { return int(state().target.size()); }
  int keystrokeCount() const { return int(state().keystrokes.size()); }

  Q_INVOKABLE void newTest();
  Q_INVOKABLE void restartTest();
  // Leaves a stored test shown on the results screen for the list it was opened from.
  Q_INVOKABLE void closePastTest();
  // A navigation entry was chosen.
  Q_INVOKABLE void openScreen(quillow::qmlenums::ScreenId::Value screen);
  // Shows a screen without the section switch a navigation entry may make ("back to typing").
  Q_INVOKABLE void setScreen(quillow::qmlenums::ScreenId::Value screen);
  Q_INVOKABLE void startAdaptive(const QStringList& chars);
  Q_INVOKABLE void type(const QString& text);
  Q_INVOKABLE void backspace();
  Q_INVOKABLE void backspaceWord();
  Q_INVOKABLE void typeIndent();
  Q_INVOKABLE QString targetText() const;

 signals:
  void hydratedChanged();
  void statusChanged();
  void screenChanged();
  void shownScreenChanged();
  void quoteAuthorChanged();
  void modeLabelChanged();
  void languageChanged();
  void counterTextChanged();
  void personalBestChanged();
  void drillKeysChanged();
  void keystrokesChanged();
  // The target, the accepted text or the errors changed.
  void textChanged();
  // Every change of the store, after the properties above have been told.
  void sessionChanged(const quillow::FieldSet& fields);

 private:
  void onStoreChanged(const FieldSet& fields);
  void refreshCounter();

  CoreServices& core_;
  ScreenIds::Value shownScreen_ = ScreenIds::Typing;
  QString counterText_;
  std::unique_ptr<WordStarts> wordStarts_;
};

}  // namespace quillow
