// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every loaded result as a row of the history table, newest first: when, source, speed,
// accuracy, errors, time.
#include <QLocale>
#include <vector>

#include "metrics/result.hpp"
#include "models/result_table_model.hpp"

namespace quillow {

class HistoryTableModel : public ResultTableModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the history table comes from the history overview")

 public:
  explicit HistoryTableModel(QObject* parent = nullptr);
  // `results` newest first; ages are taken against `nowMs`.
  void reset(const std::vector<TestResult>& results, qint64 nowMs, const QLocale& locale = QLocale());
};

}  // namespace quillow
