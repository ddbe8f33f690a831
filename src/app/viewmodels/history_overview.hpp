// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history screen's data: every stored result (up to 2,000, newest first) read when the view
// is created, the summary tiles over the valid ones, the speed chart of the newest 100 and the
// table; erasing everything, then reading again.
#include <QObject>
#include <QQmlEngine>
#include <optional>

#include "history/history.hpp"
#include "items/speed_chart_plot.hpp"
#include "models/history_table_model.hpp"

namespace quillow {

class CoreServices;

class HistoryOverview : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  // Until the first rows arrive the list is empty (and loading true).
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  Q_PROPERTY(int count READ count NOTIFY rowsChanged)
  Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY rowsChanged)
  Q_PROPERTY(int tests READ tests NOTIFY rowsChanged)
  Q_PROPERTY(int avgWpm READ avgWpm NOTIFY rowsChanged)
  Q_PROPERTY(int bestWpm READ bestWpm NOTIFY rowsChanged)
  Q_PROPERTY(int avgAccuracy READ avgAccuracy NOTIFY rowsChanged)
  Q_PROPERTY(int minutesTyping READ minutesTyping NOTIFY rowsChanged)
  Q_PROPERTY(quillow::SpeedSeries chart READ chart NOTIFY rowsChanged)
  Q_PROPERTY(quillow::HistoryTableModel* table READ table CONSTANT)

 public:
  explicit HistoryOverview(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  bool loading() const { return loading_; }
  int count() const { return table_.count(); }
  bool hasSummary() const { return summary_.has_value(); }
  int tests() const { return summary_ ? summary_->tests : 0; }
  int avgWpm() const { return summary_ ? summary_->avgWpm : 0; }
  int bestWpm() const { return summary_ ? summary_->bestWpm : 0; }
  int avgAccuracy() const { return summary_ ? summary_->avgAccuracy : 0; }
  int minutesTyping() const { return summary_ ? summary_->minutesTyping : 0; }
  SpeedSeries chart() const { return chart_; }
  HistoryTableModel* table() { return &table_; }

  // Reads the stored results again.
  Q_INVOKABLE void reload();
  // Erases every stored result (the view has asked first), then reads again.
  Q_INVOKABLE void clearAll();
  // Shows the test of table row `row` on the results screen, with its replay when it was kept.
  Q_INVOKABLE void openRow(int row);

 signals:
  void loadingChanged();
  void rowsChanged();

 private:
  void show(std::vector<TestResult> rows);
  void setLoading(bool loading);

  CoreServices* core_ = nullptr;
  bool loading_ = false;
  std::optional<HistorySummary> summary_;
  SpeedSeries chart_;
  HistoryTableModel table_;
  std::vector<TestResult> rows_;  // as the table shows them
};

}  // namespace quillow
