// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code lab's run history: every stored code-lab run (of every file), the open file's runs
// marked, also those of files of the same name in other folders.
#include "viewmodels/lab_history.hpp"

namespace quillow {

class FileHistory : public LabHistory {
  Q_OBJECT
  QML_ELEMENT
  // "file history · 3 runs · main.cpp highlighted"
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)

 public:
  // Every stored result is read (the code lab's runs may be older than the newest 2,000).
  static constexpr int kAllRuns = 1'000'000'000;
  explicit FileHistory(QObject* parent = nullptr);
  QString title() const;

  // The row of a stored run, against the session's label ("" when no file is open).
  static TableRow fileRow(const TestResult& run, const std::string& openLabel, const TimeFormats& times, qint64 nowMs);

 signals:
  void titleChanged();

 protected:
  TableRow rowOf(const TestResult& run, const StoreState& state, const TimeFormats& times,
                 qint64 nowMs) const override;
  bool marksDependOn(const FieldSet& fields) const override {
    return has(fields, Field::ModeLabel) || has(fields, Field::CurrentSource);
  }
};

}  // namespace quillow
