// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/history_table_model.hpp"

#include "history/history.hpp"
#include "models/relative_time.hpp"

namespace quillow {

// Each column carries two fractions, and each set adds up to 1: 0.2 + 0.32 + 0.14 + 0.12 + 0.1 +
// 0.12, and 0.26 + 0.29 + 0.12 + 0.11 + 0.09 + 0.13. Changing one calls for balancing the others
// of its set.
HistoryTableModel::HistoryTableModel(QObject* parent)
    : ResultTableModel({{"When", 0.2, ColumnLook::Dim, {}, 0.26},
                        {"Source", 0.32, ColumnLook::Label, {}, 0.29},
                        {"Speed (wpm)", 0.14, ColumnLook::Speed, "wpm", 0.12},
                        {"Accuracy", 0.12, ColumnLook::Figure, "acc", 0.11},
                        {"Errors", 0.1, ColumnLook::Figure, "err", 0.09},
                        {"Time", 0.12, ColumnLook::Figure, {}, 0.13}},
                       2, parent) {}

void HistoryTableModel::reset(const std::vector<TestResult>& results, qint64 nowMs, const QLocale& locale) {
  setRows(rowsFor(results, nowMs, locale));
}

// Builds the rows in the order of `results` without setting them. One `nowMs` serves the whole
// table, so the ages of its rows agree with each other.
std::vector<TableRow> HistoryTableModel::rowsFor(const std::vector<TestResult>& results, qint64 nowMs,
                                                 const QLocale& locale) {
  std::vector<TableRow> rows;
  rows.reserve(results.size());
  const TimeFormats times(locale);
  for (const TestResult& r : results) {
    // The cells follow the constructor's column order; the errors cell is the count of incorrect
    // characters.
    rows.push_back({{times.relativeTime(r.timestamp, nowMs), QString::fromStdString(sourceText(r)),
                     QString::number(r.wpm), QString::number(r.accuracy) + '%', QString::number(r.chars.incorrect),
                     QString::number(wholeSeconds(r)) + 's'},
                    r.invalid,
                    false});
  }
  return rows;
}

}  // namespace quillow
