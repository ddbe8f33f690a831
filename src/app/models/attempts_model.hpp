// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The attempts on the current text as table rows, newest first; the latest is marked.
#include <vector>

#include "metrics/result.hpp"
#include "models/result_table_model.hpp"

namespace quillow {

class AttemptsModel : public ResultTableModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attempts come from a result summary")

 public:
  explicit AttemptsModel(QObject* parent = nullptr);
  // `results` oldest first, as the session keeps them.
  void reset(const std::vector<TestResult>& results);
};

}  // namespace quillow
