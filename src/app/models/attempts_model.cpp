#include "models/attempts_model.hpp"

#include "results/result_figures.hpp"

namespace quillow {

AttemptsModel::AttemptsModel(QObject* parent)
    : ResultTableModel({{"attempt", 0.28, "text"},
                        {"wpm", 0.12, "text"},
                        {"acc", 0.14, "text"},
                        {"consistency", 0.18, "text"},
                        {"raw", 0.12, "text"},
                        {"time", 0.16, "text"}},
                       1, parent) {}

void AttemptsModel::reset(const std::vector<TestResult>& results) {
  std::vector<TableRow> rows;
  for (const AttemptRow& a : attemptRows(results)) {
    rows.push_back({{QString::fromStdString(a.label), QString::number(a.wpm), QString::number(a.accuracy) + '%',
                     QString::number(a.consistency) + '%', QString::number(a.rawWpm), QString::number(a.seconds) + 's'},
                    a.invalid,
                    a.latest});
  }
  setRows(std::move(rows));
}

}  // namespace quillow
