// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress screen's data: the stored results (the newest 5,000) read when the view is
// created and grouped by local calendar day; the summary tiles and note, the year grid, the
// shown month and the selected day with its tiles, sources and sessions. Today, the grid and the
// month first shown are fixed when the view is created.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <optional>

#include "models/day_sessions_model.hpp"
#include "models/month_calendar_model.hpp"
#include "progress/progress.hpp"

namespace quillow {

class CoreServices;

// A month's name over the year grid, at the grid column where the month starts.
struct MonthLabelRow {
  Q_GADGET
  QML_VALUE_TYPE(monthLabelRow)
  Q_PROPERTY(int column MEMBER column CONSTANT)
  Q_PROPERTY(QString text MEMBER text CONSTANT)
 public:
  int column = 0;
  QString text;
  bool operator==(const MonthLabelRow&) const = default;
};

// One source of the selected day's tests ("time 30") and how many tests it gave.
struct DaySourceRow {
  Q_GADGET
  QML_VALUE_TYPE(daySourceRow)
  Q_PROPERTY(QString label MEMBER label CONSTANT)
  Q_PROPERTY(int count MEMBER count CONSTANT)
 public:
  QString label;
  int count = 0;
  bool operator==(const DaySourceRow&) const = default;
};

class ProgressOverview : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Until the rows arrive nothing is loaded (and loading is true).
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(int count READ count NOTIFY rowsChanged)

  Q_PROPERTY(int activeDays READ activeDays NOTIFY rowsChanged)
  Q_PROPERTY(int currentStreak READ currentStreak NOTIFY rowsChanged)
  Q_PROPERTY(int longestStreak READ longestStreak NOTIFY rowsChanged)
  Q_PROPERTY(int totalTests READ totalTests NOTIFY rowsChanged)
  Q_PROPERTY(QString timeTyping READ timeTyping NOTIFY rowsChanged)
  Q_PROPERTY(int bestWpm READ bestWpm NOTIFY rowsChanged)
  Q_PROPERTY(int avgWpm READ avgWpm NOTIFY rowsChanged)
  Q_PROPERTY(int avgAccuracy READ avgAccuracy NOTIFY rowsChanged)
  // The most-typed source and the busiest day, their names in bold (styled text); empty when
  // nothing is loaded.
  Q_PROPERTY(QString note READ note NOTIFY rowsChanged)

  // The year grid: each cell's activity level (-1 after today), today's cell, the month labels
  // ({column, text}) and the selected day's cell (-1 when it is not in the grid).
  Q_PROPERTY(QList<int> levels READ levels NOTIFY rowsChanged)
  Q_PROPERTY(int todayCell READ todayCell CONSTANT)
  Q_PROPERTY(QVariantList monthLabels READ monthLabels CONSTANT)
  Q_PROPERTY(int selectedCell READ selectedCell NOTIFY selectionChanged)

  Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
  Q_PROPERTY(quillow::MonthCalendarModel* month READ month CONSTANT)

  // The selected day: its long date, whether it has rows, its figures, sources ({label, count})
  // and sessions.
  Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
  Q_PROPERTY(QString selectedDate READ selectedDate NOTIFY selectionChanged)
  Q_PROPERTY(bool selectedHasRows READ selectedHasRows NOTIFY selectionChanged)
  Q_PROPERTY(int dayCount READ dayCount NOTIFY selectionChanged)
  Q_PROPERTY(QString dayTime READ dayTime NOTIFY selectionChanged)
  Q_PROPERTY(int dayBestWpm READ dayBestWpm NOTIFY selectionChanged)
  Q_PROPERTY(int dayAvgWpm READ dayAvgWpm NOTIFY selectionChanged)
  Q_PROPERTY(int dayBestAccuracy READ dayBestAccuracy NOTIFY selectionChanged)
  Q_PROPERTY(int dayAvgAccuracy READ dayAvgAccuracy NOTIFY selectionChanged)
  Q_PROPERTY(int dayConsistency READ dayConsistency NOTIFY selectionChanged)
  Q_PROPERTY(QVariantList daySources READ daySources NOTIFY selectionChanged)
  Q_PROPERTY(quillow::DaySessionsModel* sessions READ sessions CONSTANT)

 public:
  explicit ProgressOverview(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  bool loading() const { return loading_; }
  int count() const { return progress_.summary.totalTests; }
  int activeDays() const { return progress_.summary.activeDays; }
  int currentStreak() const { return progress_.summary.currentStreak; }
  int longestStreak() const { return progress_.summary.longestStreak; }
  int totalTests() const { return progress_.summary.totalTests; }
  QString timeTyping() const;
  int bestWpm() const { return progress_.summary.bestWpm; }
  int avgWpm() const { return progress_.summary.avgWpm; }
  int avgAccuracy() const { return progress_.summary.avgAcc; }
  QString note() const;

  QList<int> levels() const { return levels_; }
  int todayCell() const { return grid_.cellOf(grid_.today); }
  QVariantList monthLabels() const;
  int selectedCell() const { return selected_ ? grid_.cellOf(*selected_) : -1; }

  QString monthTitle() const { return QString::fromStdString(shownMonth_.title); }
  MonthCalendarModel* month() { return &month_; }

  bool hasSelection() const { return selected_.has_value(); }
  QString selectedDate() const;
  bool selectedHasRows() const { return selectedStats() != nullptr; }
  int dayCount() const;
  QString dayTime() const;
  int dayBestWpm() const;
  int dayAvgWpm() const;
  int dayBestAccuracy() const;
  int dayAvgAccuracy() const;
  int dayConsistency() const;
  QVariantList daySources() const;
  DaySessionsModel* sessions() { return &sessions_; }

  // The tooltip of a grid cell.
  Q_INVOKABLE QString gridTip(int cell) const;
  // Selects the day of a grid cell (not a future one).
  Q_INVOKABLE void selectCell(int cell);
  // Selects a day of the shown month, future days included.
  Q_INVOKABLE void selectDay(int dayNumber);
  Q_INVOKABLE void previousMonth() { showMonth(shownMonth_.month - std::chrono::months{1}); }
  Q_INVOKABLE void nextMonth() { showMonth(shownMonth_.month + std::chrono::months{1}); }

  LocalDay today() const { return grid_.today; }
  const Progress& progress() const { return progress_; }

 signals:
  void loadingChanged();
  void rowsChanged();
  void selectionChanged();
  void monthChanged();

 private:
  void show(std::vector<TestResult> rows);
  void select(LocalDay day);
  void showMonth(std::chrono::year_month month);
  const DayStats* selectedStats() const;

  CoreServices* core_ = nullptr;
  bool loading_ = false;
  std::vector<TestResult> rows_;
  YearGrid grid_;
  Progress progress_;
  QList<int> levels_;
  MonthCalendar shownMonth_;
  MonthCalendarModel month_;
  std::optional<LocalDay> selected_;
  DaySessionsModel sessions_;
};

}  // namespace quillow
