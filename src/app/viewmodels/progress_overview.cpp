// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/progress_overview.hpp"

#include <QDateTime>
#include <algorithm>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "models/relative_time.hpp"
#include "navigation/screens.hpp"

namespace quillow {

// Turns the stored results into what the progress screen binds to: summary figures, year grid,
// shown month and selected day. classBegin fixes today and the calendars, componentComplete asks
// for the rows, and show groups them into progress_, from which the figures, levels and tooltips
// are read. Selection from the grid or the month ends in select, which keeps selected_, the month
// and the session list in step. The shown month moves on its own and leaves the selection alone.
ProgressOverview::ProgressOverview(QObject* parent)
    : QObject(parent),
      grid_(yearGrid(localDayOf(QDateTime::currentMSecsSinceEpoch()))),
      shownMonth_(monthCalendar(monthOf(grid_.today))) {
  // shownMonth_ was initialised from grid_.today, so grid_ must stay declared before it in the
  // class.
  month_.reset(shownMonth_, progress_, grid_.today, selected_);
}

// Today is the program clock's, fixed before any binding reads the grid.
void ProgressOverview::classBegin() {
  StoreFacade* store = facadesOf(this).store;
  // Without a store the calendars built in the constructor from the system clock remain, and core_
  // stays null, which makes componentComplete skip the read.
  if (!store) return;
  core_ = &store->services();
  grid_ = yearGrid(localDayOf(core_->wallMs()));
  shownMonth_ = monthCalendar(monthOf(grid_.today));
  month_.reset(shownMonth_, progress_, grid_.today, selected_);
}

void ProgressOverview::componentComplete() {
  if (!core_) return;
  // Set before the read is requested, so that show, whenever it runs, has the last word and clears
  // it.
  loading_ = true;
  emit loadingChanged();
  core_->readResults(screenInfo(ScreenId::Progress).resultRows, this,
                     [this](std::vector<TestResult> rows) { show(std::move(rows)); });
}

void ProgressOverview::show(std::vector<TestResult> rows) {
  rows_ = std::move(rows);
  progress_ = progressOf(rows_, grid_.today);
  const std::vector<int> levels = gridLevels(progress_, grid_);
  levels_ = QList<int>(levels.begin(), levels.end());
  loading_ = false;
  emit loadingChanged();
  emit rowsChanged();
  // With no day chosen yet, today is taken if it has tests, otherwise the newest day that has
  // some: with tests on 3 and 8 May and today 10 May, 8 May is selected. max_element compares the
  // days itself, so their order in the list does not matter.
  if (!selected_ && !progress_.days.empty()) {
    const auto latest = std::max_element(progress_.days.begin(), progress_.days.end(),
                                         [](const DayStats& a, const DayStats& b) { return a.day < b.day; });
    selected_ = progress_.find(grid_.today) ? grid_.today : latest->day;
  }
  month_.reset(shownMonth_, progress_, grid_.today, selected_);
  // Runs also for a day picked while the rows were still loading: its figures and sessions were
  // empty then and are filled in now.
  if (selected_) select(*selected_);
}

void ProgressOverview::select(LocalDay day) {
  selected_ = day;
  month_.select(selected_);
  // A day without tests stays selected but has no stats, so the session list is emptied. Otherwise
  // stats->results picks the day's tests out of rows_, so rows_ and progress_ must come from the
  // same read.
  const DayStats* stats = selectedStats();
  sessions_.reset(rows_, stats ? stats->results : std::vector<std::size_t>{});
  emit selectionChanged();
}

void ProgressOverview::selectCell(int cell) {
  // The range is tested first, so isFuture and dayAt only see cells from 0 to kCells - 1.
  if (cell >= 0 && cell < YearGrid::kCells && !grid_.isFuture(cell)) select(grid_.dayAt(cell));
}

void ProgressOverview::selectDay(int dayNumber) {
  // Days count from 1, so in a 30-day month 0 and 31 are ignored.
  if (dayNumber >= 1 && dayNumber <= shownMonth_.days) select(shownMonth_.dayAt(dayNumber));
}

void ProgressOverview::showMonth(std::chrono::year_month month) {
  // A step back from January arrives here as December of the year before, because year_month
  // arithmetic carries into the year.
  shownMonth_ = monthCalendar(month);
  month_.reset(shownMonth_, progress_, grid_.today, selected_);
  emit monthChanged();
}

// Null both when no day is selected and when the selected day has no tests; the day getters below
// turn either case into 0 or empty text.
const DayStats* ProgressOverview::selectedStats() const { return selected_ ? progress_.find(*selected_) : nullptr; }

QString ProgressOverview::timeTyping() const { return QString::fromStdString(durationText(progress_.summary.totalMs)); }

QString ProgressOverview::note() const {
  const ProgressSummary& s = progress_.summary;
  if (!s.topSource) return {};
  // The result is shown as styled text, so the names are escaped and only the bold tags written
  // here act as markup.
  QString text = "most-typed source <b>" + QString::fromStdString(*s.topSource).toHtmlEscaped() + "</b>";
  if (s.busiestDay && s.busiestDay->count > 0)
    text += " \u00b7 busiest day <b>" + longDate(s.busiestDay->day).toHtmlEscaped() + "</b> (" +
            QString::number(s.busiestDay->count) + " exercises)";
  return text;
}

QVariantList ProgressOverview::monthLabels() const {
  QVariantList out;
  for (const YearGrid::MonthLabel& l : grid_.labels)
    out.append(QVariant::fromValue(MonthLabelRow{l.column, QString::fromUtf8(l.text.data(), qsizetype(l.text.size()))}));
  return out;
}

QString ProgressOverview::gridTip(int cell) const {
  if (cell < 0 || cell >= YearGrid::kCells || grid_.isFuture(cell)) return {};
  const LocalDay day = grid_.dayAt(cell);
  const DayStats* d = progress_.find(day);
  if (!d) return longDate(day) + " \u2014 no activity";
  return longDate(day) + " \u2014 " + QString::number(d->count) + " exercises \u00b7 best " + QString::number(d->bestWpm) +
         " wpm";
}

QString ProgressOverview::selectedDate() const { return selected_ ? longDate(*selected_) : QString(); }

int ProgressOverview::dayCount() const { return selectedStats() ? selectedStats()->count : 0; }
QString ProgressOverview::dayTime() const {
  return selectedStats() ? QString::fromStdString(durationText(selectedStats()->totalMs)) : QString();
}
int ProgressOverview::dayBestWpm() const { return selectedStats() ? selectedStats()->bestWpm : 0; }
int ProgressOverview::dayAvgWpm() const { return selectedStats() ? selectedStats()->avgWpm : 0; }
int ProgressOverview::dayBestAccuracy() const { return selectedStats() ? selectedStats()->bestAcc : 0; }
int ProgressOverview::dayAvgAccuracy() const { return selectedStats() ? selectedStats()->avgAcc : 0; }
int ProgressOverview::dayConsistency() const { return selectedStats() ? selectedStats()->avgConsistency : 0; }

QVariantList ProgressOverview::daySources() const {
  QVariantList out;
  if (const DayStats* d = selectedStats())
    for (const SourceCount& s : d->sources) out.append(QVariant::fromValue(DaySourceRow{QString::fromStdString(s.label), s.count}));
  return out;
}

}  // namespace quillow
