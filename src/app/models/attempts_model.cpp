// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/attempts_model.hpp"

#include "results/result_figures.hpp"

namespace quillow {

// The columns stand in the order in which reset() lists a row's cells, so one added or moved here
// needs the same change there. The fractions add up to 1 (0.28 + 0.12 + 0.14 + 0.18 + 0.12 +
// 0.16).
AttemptsModel::AttemptsModel(QObject* parent)
    : ResultTableModel({{"attempt", 0.28, ColumnLook::Figure},
                        {"wpm", 0.12, ColumnLook::Figure},
                        {"acc", 0.14, ColumnLook::Figure},
                        {"consistency", 0.18, ColumnLook::Figure},
                        {"raw", 0.12, ColumnLook::Figure},
                        {"time", 0.16, ColumnLook::Figure}},
                       1, parent) {}

void AttemptsModel::reset(const std::vector<TestResult>& results) {
  std::vector<TableRow> rows;
  for (const AttemptRow& a : attemptRows(results)) {
    // The units are part of the cell texts: an accuracy of 97 becomes "97%". The two flags after
    // the texts carry the row's invalid and latest marks.
    rows.push_back({{QString::fromStdString(a.label), QString::number(a.wpm), QString::number(a.accuracy) + '%',
                     QString::number(a.consistency) + '%', QString::number(a.rawWpm), QString::number(a.seconds) + 's'},
                    a.invalid,
                    a.latest});
  }
  setRows(std::move(rows));
}

}  // namespace quillow
