// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/history_overview.hpp"

#include <QDateTime>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "navigation/screens.hpp"

namespace quillow {

// Loads the stored results for the history screen and keeps the summary, chart, table and the rows
// behind them in step. Creation, reload and clearAll all lead to show, which replaces the four
// from one read and then signals once.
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
  // The read waits for the erasing to call back, so it finds the store already emptied; loading
  // stays true from one to the other.
  core_->clearResults(this, [this] { reload(); });
}

void HistoryOverview::openRow(int row) {
  if (!core_ || row < 0 || std::size_t(row) >= rows_.size()) return;
  // Copied, because a reload may replace rows_ before the recording arrives.
  const TestResult result = rows_[std::size_t(row)];
  CoreServices* core = core_;
  auto open = [core, result](std::optional<TestRecording> recording) {
    core->store().openPastTest(result, recording, ScreenId::History);
  };
  // Without an id there is no recording to look up, so the test opens at once without a replay.
  if (result.id) core->readRecording(*result.id, this, std::move(open));
  else open(std::nullopt);
}

void HistoryOverview::show(std::vector<TestResult> rows) {
  summary_ = historySummary(rows);
  chart_ = SpeedSeries::fromNewestFirst(rows);
  table_.reset(rows, core_ ? core_->wallMs() : QDateTime::currentMSecsSinceEpoch());
  // Moved only after the three above have read it. Table row n has to stay rows_[n], as openRow
  // relies on it.
  rows_ = std::move(rows);
  setLoading(false);
  emit rowsChanged();
}

}  // namespace quillow
