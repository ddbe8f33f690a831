// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lab's run history: the newest 2,000 stored results, of which those of the lab's mode are
// kept (newest first), read again when the view opens and on every change of the session's
// status; the speed chart of the newest 100 and a table whose rows a subclass makes.
#include <QObject>
#include <QQmlEngine>
#include <vector>

#include "items/speed_chart_plot.hpp"
#include "metrics/result.hpp"
#include "models/relative_time.hpp"
#include "models/result_table_model.hpp"
#include "navigation/screens.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

// A table of a lab's runs; the lab's history fills it.
class LabTableModel : public ResultTableModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("lab tables come from a lab's history")

 public:
  LabTableModel(std::vector<TableColumn> columns, int leftColumns, QObject* parent = nullptr)
      : ResultTableModel(std::move(columns), leftColumns, parent) {}
  void replace(std::vector<TableRow> rows) { setRows(std::move(rows)); }
};

class LabHistory : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  QML_UNCREATABLE("each lab has its own history")
  Q_PROPERTY(bool loading READ loading NOTIFY rowsChanged)
  Q_PROPERTY(int count READ count NOTIFY rowsChanged)
  Q_PROPERTY(quillow::SpeedSeries chart READ chart NOTIFY rowsChanged)
  Q_PROPERTY(quillow::LabTableModel* table READ table CONSTANT)

 public:
  static constexpr int kReadRows = kRecentRows;

  // `readRows`: how many of the newest stored results are read.
  LabHistory(Mode mode, std::vector<TableColumn> columns, int leftColumns, QObject* parent = nullptr,
             int readRows = kReadRows);
  void classBegin() override;
  void componentComplete() override;

  bool loading() const { return loading_; }
  int count() const { return int(runs_.size()); }
  SpeedSeries chart() const { return chart_; }
  LabTableModel* table() { return &table_; }
  // The lab's stored runs, newest first, invalid ones included.
  const std::vector<TestResult>& runs() const { return runs_; }

  Q_INVOKABLE void reload();

 signals:
  void rowsChanged();
  // The rows were marked again for a change of what is open.
  void marksChanged();

 protected:
  // One table row of a stored run; `state` is the store as it is now.
  virtual TableRow rowOf(const TestResult& run, const StoreState& state, const TimeFormats& times,
                         qint64 nowMs) const = 0;
  // The rows arrived (before rowsChanged).
  virtual void runsRead() {}
  // The store fields on which the rows' marks depend.
  virtual bool marksDependOn(const FieldSet& fields) const { return has(fields, Field::ModeLabel); }
  const StoreState* state() const;
  // Fills the table again from the rows already read.
  void refill();

 private:
  void onSession(const FieldSet& fields);
  void show(std::vector<TestResult> rows);

  Mode mode_;
  int readRows_;
  StoreFacade* store_ = nullptr;
  bool loading_ = true;
  std::vector<TestResult> runs_;
  SpeedSeries chart_;
  LabTableModel table_;
};

}  // namespace quillow
