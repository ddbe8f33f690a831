// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/lab_history.hpp"

#include <QDateTime>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"

namespace quillow {

// Reads stored results, keeps those of one mode and has the subclass turn them into table rows. A
// change of status reads the store again, while a change that only affects the marks goes over the
// rows already held. Both ways end in refill, so rowOf sees the store as it is at that moment.
LabHistory::LabHistory(Mode mode, std::vector<TableColumn> columns, int leftColumns, QObject* parent,
                       int readRows)
    : QObject(parent), mode_(mode), readRows_(readRows), table_(std::move(columns), leftColumns) {}

void LabHistory::classBegin() {
  store_ = facadesOf(this).store;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &LabHistory::onSession);
}

void LabHistory::componentComplete() { reload(); }

const StoreState* LabHistory::state() const { return store_ ? &store_->state() : nullptr; }

void LabHistory::onSession(const FieldSet& fields) {
  if (has(fields, Field::Status)) reload();
  else if (marksDependOn(fields)) {
    refill();
    emit marksChanged();
  }
}

void LabHistory::reload() {
  if (!store_) return;
  store_->services().readResults(readRows_, this, [this](std::vector<TestResult> rows) { show(std::move(rows)); });
}

void LabHistory::show(std::vector<TestResult> rows) {
  // The read limit counts results of every mode, so 2,000 rows read may leave only 150 here.
  std::erase_if(rows, [this](const TestResult& r) { return !isModeId(r.mode, mode_); });
  runs_ = std::move(rows);
  chart_ = SpeedSeries::fromNewestFirst(runs_);
  loading_ = false;
  refill();
  // The subclass's hook runs before the signal, so what it derives from the runs is ready when the
  // views look.
  runsRead();
  emit rowsChanged();
}

void LabHistory::refill() {
  if (!store_) return;
  const TimeFormats times;
  // Taken once, so the relative times of all rows are measured from the same instant.
  const qint64 now = store_->services().wallMs();
  std::vector<TableRow> rows;
  rows.reserve(runs_.size());
  for (const TestResult& r : runs_) rows.push_back(rowOf(r, store_->state(), times, now));
  table_.replace(std::move(rows));
}

}  // namespace quillow
