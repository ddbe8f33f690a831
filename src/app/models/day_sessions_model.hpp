// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tests of one day as rows of a table, newest first: time of day, source, speed, accuracy,
// duration.
#include <QLocale>
#include <vector>

#include "metrics/result.hpp"
#include "models/result_table_model.hpp"

namespace quillow {

class DaySessionsModel : public ResultTableModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the sessions of a day come from the progress overview")

 public:
  explicit DaySessionsModel(QObject* parent = nullptr);
  // The rows of `results` at `positions`, in that order.
  void reset(const std::vector<TestResult>& results, const std::vector<std::size_t>& positions,
             const QLocale& locale = QLocale());
};

}  // namespace quillow
