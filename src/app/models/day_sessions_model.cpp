// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/day_sessions_model.hpp"

#include "history/history.hpp"
#include "models/relative_time.hpp"

namespace quillow {

// The five columns match the cell order in reset(), and their fractions add up to 1 (0.16 + 0.36 +
// 0.18 + 0.15 + 0.15).
DaySessionsModel::DaySessionsModel(QObject* parent)
    : ResultTableModel({{"Time", 0.16, ColumnLook::Dim},
                        {"Source", 0.36, ColumnLook::Label},
                        {"Speed (wpm)", 0.18, ColumnLook::Speed, "wpm"},
                        {"Accuracy", 0.15, ColumnLook::Figure, "acc"},
                        {"Duration", 0.15, ColumnLook::Figure, "dur"}},
                       2, parent) {}

void DaySessionsModel::reset(const std::vector<TestResult>& results, const std::vector<std::size_t>& positions,
                             const QLocale& locale) {
  std::vector<TableRow> rows;
  rows.reserve(positions.size());
  const TimeFormats times(locale);
  // Each position must be a valid index into `results`, as it is used unchecked. The rows follow
  // the order of `positions`, so positions 4, 2 give result 4 first.
  for (std::size_t i : positions) {
    const TestResult& r = results[i];
    // The last flag stays false: unlike the attempts table, this one marks no row as the latest.
    rows.push_back({{times.clockTime(r.timestamp), QString::fromStdString(sourceText(r)), QString::number(r.wpm),
                     QString::number(r.accuracy) + '%', QString::number(wholeSeconds(r)) + 's'},
                    r.invalid,
                    false});
  }
  setRows(std::move(rows));
}

}  // namespace quillow
