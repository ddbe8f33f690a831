// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/history_overview.hpp"

#include <QDateTime>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "navigation/screens.hpp"

namespace quillow {

HistoryOverview::HistoryOverview(QObject* parent) : QObject(parent) {}

void HistoryOverview::classBegin() {
  if (StoreFacade* store = facadesOf(this).store) core_ = &store->services();
}

void HistoryOverview::componentComplete() { reload(); }

void HistoryOverview::setLoading(bool loading) {
  if (loading == loading_) return;
  loading_ = loading;
  emit loadingChanged();
}

void HistoryOverview::reload() {
  if (!core_) return;
  setLoading(true);
  core_->readResults(screenInfo(ScreenId::History).resultRows, this,
                     [this](std::vector<TestResult> rows) { show(std::move(rows)); });
}

void HistoryOverview::clearAll() {
  if (!core_) return;
  setLoading(true);
  core_->clearResults(this, [this] { reload(); });
}

void HistoryOverview::openRow(int row) {
  if (!core_ || row < 0 || std::size_t(row) >= rows_.size()) return;
  const TestResult result = rows_[std::size_t(row)];
  CoreServices* core = core_;
  auto open = [core, result](std::optional<TestRecording> recording) {
    core->store().openPastTest(result, recording, ScreenId::History);
  };
  if (result.id) core->readRecording(*result.id, this, std::move(open));
  else open(std::nullopt);
}

void HistoryOverview::show(std::vector<TestResult> rows) {
  struct Prepared {
    std::vector<TestResult> rows;
    std::optional<HistorySummary> summary;
    SpeedSeries chart;
    std::vector<TableRow> table;
  };
  const qint64 now = core_ ? core_->wallMs() : QDateTime::currentMSecsSinceEpoch();
  const int generation = ++generation_;
  const QPointer<QObject> receiver = this;
  (void)QtConcurrent::run([receiver, generation, now, locale = QLocale(), rows = std::move(rows)]() mutable {
    auto prepared = std::make_shared<Prepared>();
    prepared->summary = historySummary(rows);
    prepared->chart = SpeedSeries::fromNewestFirst(rows);
    prepared->table = HistoryTableModel::rowsFor(rows, now, locale);
    prepared->rows = std::move(rows);
    CoreServices::postTo(receiver, [receiver, generation, prepared] {
      auto* self = static_cast<HistoryOverview*>(receiver.data());  // postTo runs this only while it lives
      if (generation != self->generation_) return;
      self->summary_ = std::move(prepared->summary);
      self->chart_ = std::move(prepared->chart);
      self->table_.reset(std::move(prepared->table));
      self->rows_ = std::move(prepared->rows);
      self->setLoading(false);
      emit self->rowsChanged();
    });
  });
}

}  // namespace quillow
