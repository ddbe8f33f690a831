// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Bible lab's run history: stored chapters with their book, chapter and figures, the open
// chapter's row marked; and the all-time figures of the counted runs.
#include "bible/lab.hpp"
#include "viewmodels/lab_history.hpp"

namespace quillow {

class BibleHistory : public LabHistory {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString title READ title NOTIFY rowsChanged)
  Q_PROPERTY(int totalRuns READ totalRuns NOTIFY rowsChanged)
  Q_PROPERTY(int avgWpm READ avgWpm NOTIFY rowsChanged)
  Q_PROPERTY(int bestWpm READ bestWpm NOTIFY rowsChanged)
  Q_PROPERTY(int avgAccuracy READ avgAccuracy NOTIFY rowsChanged)

 public:
  explicit BibleHistory(QObject* parent = nullptr);

  // "bible history · 3 runs"
  QString title() const;
  int totalRuns() const { return totals_.runs; }
  int avgWpm() const { return totals_.avgWpm; }
  int bestWpm() const { return totals_.bestWpm; }
  int avgAccuracy() const { return totals_.avgAccuracy; }

  // The row of a stored run, against the store's open chapter.
  static TableRow bibleRow(const TestResult& run, const std::string& openLabel, const TimeFormats& times,
                           qint64 nowMs, const QLocale& locale = QLocale());

 protected:
  TableRow rowOf(const TestResult& run, const StoreState& state, const TimeFormats& times,
                 qint64 nowMs) const override;
  void runsRead() override { totals_ = bibleTotals(runs()); }
  bool marksDependOn(const FieldSet& fields) const override { return has(fields, Field::CurrentBible); }

 private:
  BibleTotals totals_;
};

}  // namespace quillow
