// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice section's data: the lessons with their best scores (read again from the stored
// results when the view opens and when a run finishes), the goals, the live figures of the run, the
// line under them, the next key, the problem keys and the speed chart of the newest 100 runs.
// 2,200 ms after a run finishes a new text of the stored lesson and kind starts by itself.
#include <QObject>
#include <QQmlEngine>

#include "items/speed_chart_plot.hpp"
#include "models/key_models.hpp"
#include "models/lesson_list_model.hpp"
#include "practice/practice_stats.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class PracticeOverview : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

 public:
  enum LineKind { HintLine, PausedLine, VerdictLine };
  Q_ENUM(LineKind)
  // How a figure stands against its goal.
  enum Look { Neutral, Met, Missed };
  Q_ENUM(Look)
  // What a lesson's text is made of: its keys in letter groups ("keys"), or words ("words").
  enum Kind { Keys, Words };
  Q_ENUM(Kind)

 private:
  Q_PROPERTY(quillow::LessonListModel* lessons READ lessons CONSTANT)
  Q_PROPERTY(quillow::WeakKeysModel* problemKeys READ problemKeys CONSTANT)
  Q_PROPERTY(int problemKeyCount READ problemKeyCount NOTIFY problemKeysChanged)
  Q_PROPERTY(int lesson READ lesson NOTIFY lessonChanged)
  Q_PROPERTY(QString lessonTitle READ lessonTitle NOTIFY lessonChanged)
  Q_PROPERTY(QString lessonKeys READ lessonKeys NOTIFY lessonChanged)
  Q_PROPERTY(Kind kind READ kind NOTIFY lessonChanged)
  Q_PROPERTY(int wpmGoal READ wpmGoal NOTIFY goalsChanged)
  Q_PROPERTY(int accGoal READ accGoal NOTIFY goalsChanged)
  Q_PROPERTY(int wpm READ wpm NOTIFY figuresChanged)
  Q_PROPERTY(int accuracy READ accuracy NOTIFY figuresChanged)
  Q_PROPERTY(int progress READ progress NOTIFY figuresChanged)
  Q_PROPERTY(Look wpmLook READ wpmLook NOTIFY figuresChanged)
  Q_PROPERTY(Look accLook READ accLook NOTIFY figuresChanged)
  // The best of the lesson being typed; a drill has none.
  Q_PROPERTY(bool hasBest READ hasBest NOTIFY bestChanged)
  Q_PROPERTY(int bestWpm READ bestWpm NOTIFY bestChanged)
  Q_PROPERTY(LineKind line READ line NOTIFY lineChanged)
  Q_PROPERTY(QString lineText READ lineText NOTIFY lineChanged)
  Q_PROPERTY(QString lineBest READ lineBest NOTIFY lineChanged)
  Q_PROPERTY(bool passed READ passed NOTIFY lineChanged)
  Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY lineChanged)
  Q_PROPERTY(bool autoNextPending READ autoNextPending NOTIFY autoNextPendingChanged)
  // The next expected character, or "" while an error is pending or the run is over.
  Q_PROPERTY(QString nextKey READ nextKey NOTIFY nextKeyChanged)
  Q_PROPERTY(int runCount READ runCount NOTIFY statsChanged)
  Q_PROPERTY(quillow::SpeedSeries chart READ chart NOTIFY statsChanged)

 public:

  explicit PracticeOverview(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  LessonListModel* lessons() { return &lessons_; }
  WeakKeysModel* problemKeys() { return &problemKeys_; }
  int problemKeyCount() const { return problemKeys_.rowCount(); }
  int lesson() const;
  const Lesson& currentLesson() const;
  QString lessonTitle() const;
  QString lessonKeys() const;
  Kind kind() const;
  int wpmGoal() const { return goals().wpm; }
  int accGoal() const { return goals().acc; }
  int wpm() const { return figures_.wpm; }
  int accuracy() const { return figures_.accuracy; }
  int progress() const { return figures_.progress; }
  Look wpmLook() const;
  Look accLook() const;
  bool hasBest() const { return currentBest().runs > 0; }
  // The head: the lesson of the session's label or the drill it is (lesson() stays the stored one).
  PracticeHead head() const;
  int bestWpm() const { return currentBest().wpm; }
  LineKind line() const;
  QString lineText() const;
  QString lineBest() const { return QString::fromStdString(verdict_.best); }
  bool passed() const { return line() == VerdictLine && verdict_.pass; }
  bool canGoNext() const;
  bool autoNextPending() const { return store_ && state().autoNextAt.has_value(); }
  QString nextKey() const { return nextKey_; }
  int runCount() const { return int(stats_.rows.size()); }
  SpeedSeries chart() const { return chart_; }

  Q_INVOKABLE void startLesson(int id);
  // The current lesson again in that kind.
  Q_INVOKABLE void setKind(Kind kind);
  Q_INVOKABLE void restart();
  Q_INVOKABLE void newText();
  Q_INVOKABLE void nextLesson();
  Q_INVOKABLE void drillProblemKeys();
  // What was typed into a goal field; stored within the goal's bounds.
  Q_INVOKABLE void setWpmGoal(const QString& entry);
  Q_INVOKABLE void setAccGoal(const QString& entry);

 signals:
  void lessonChanged();
  void goalsChanged();
  void figuresChanged();
  void statsChanged();
  void bestChanged();
  void lineChanged();
  void nextKeyChanged();
  void problemKeysChanged();
  void autoNextPendingChanged();

 private:
  const StoreState& state() const;
  PracticeGoals goals() const;
  LessonBest currentBest() const;
  bool started() const;
  void onSession(const FieldSet& fields);
  void reload();
  void showRows(std::vector<TestResult> rows);
  void refreshFigures();
  void refreshVerdict();
  void refreshNextKey();
  void refreshLessons();
  void refreshProblemKeys();

  StoreFacade* store_ = nullptr;
  LessonListModel lessons_;
  WeakKeysModel problemKeys_;
  std::vector<char32_t> problemChars_;
  LessonStats stats_;
  SpeedSeries chart_;
  LiveFigures figures_;
  Verdict verdict_;
  QString nextKey_;
};

}  // namespace quillow
