// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/file_history.hpp"

#include "history/history.hpp"
#include "qt_strings.hpp"
#include "text/counted.hpp"

namespace quillow {

// Supplies the code lab's part of a run history: one table row for each stored run and a title
// that counts them. The base class reads and filters the runs, then calls rowOf for each of them,
// both after a read and when the marks have to be made again. The title holds the run count and
// the open file's name, so it follows both of the base's signals. The cells fileRow makes have to
// stay in the order of the columns given here.
FileHistory::FileHistory(QObject* parent)
    : LabHistory(Mode::CodeLab,
                 {{"When", 0.18, ColumnLook::Dim},
                  {"Source", 0.34, ColumnLook::Label},
                  {"Speed (wpm)", 0.14, ColumnLook::Speed},
                  {"Accuracy", 0.12, ColumnLook::Figure},
                  {"Errors", 0.1, ColumnLook::Figure},
                  {"Time", 0.12, ColumnLook::Figure}},
                 2, parent, kAllRuns) {
  connect(this, &LabHistory::rowsChanged, this, &FileHistory::titleChanged);
  connect(this, &LabHistory::marksChanged, this, &FileHistory::titleChanged);
}

QString FileHistory::title() const {
  QString title = QStringLiteral("file history · ") + qstr(counted(count(), "run"));
  const StoreState* s = state();
  if (s && s->currentSource) title += QStringLiteral(" · %1 highlighted").arg(QString::fromStdString(s->currentSource->name));
  return title;
}

TableRow FileHistory::fileRow(const TestResult& run, const std::string& openLabel, const TimeFormats& times,
                              qint64 nowMs) {
  // "source main.cpp" → "main.cpp · cpp"
  const std::string_view label = modeLabelDetail(run.modeLabel, Mode::CodeLab).value_or(run.modeLabel);
  // The last value is the mark. An empty openLabel is ruled out first, so that with no file open
  // not even a run with an empty label is highlighted.
  return {{times.relativeTime(run.timestamp, nowMs),
           QString::fromUtf8(label.data(), qsizetype(label.size())) + QStringLiteral(" · ") +
               QString::fromStdString(run.language),
           QString::number(run.wpm), QString::number(run.accuracy) + '%', QString::number(run.chars.incorrect),
           QString::number(wholeSeconds(run)) + 's'},
          run.invalid,
          !openLabel.empty() && run.modeLabel == openLabel};
}

// The session's label counts only while a source is open; otherwise an empty one is passed and
// nothing is marked.
TableRow FileHistory::rowOf(const TestResult& run, const StoreState& state, const TimeFormats& times,
                            qint64 nowMs) const {
  return fileRow(run, state.currentSource ? state.modeLabel : std::string(), times, nowMs);
}

}  // namespace quillow
