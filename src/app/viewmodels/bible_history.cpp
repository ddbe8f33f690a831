// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/bible_history.hpp"

#include "bible/books.hpp"
#include "history/history.hpp"
#include "qt_strings.hpp"
#include "text/counted.hpp"

namespace quillow {

// Turns stored Bible runs into table rows. The constructor fixes eight columns and bibleRow fills
// eight cells in the same order, so a column added or moved here needs the same change there.
// rowOf takes the open chapter from the store and passes its label on, which leaves bibleRow
// static and free of the store.
BibleHistory::BibleHistory(QObject* parent)
    : LabHistory(Mode::Bible,
                 {{"When", 0.17, ColumnLook::Dim},
                  {"Book \u00b7 Chapter", 0.23, ColumnLook::Label},
                  {"Words", 0.09, ColumnLook::Figure},
                  {"Lines", 0.08, ColumnLook::Figure},
                  {"Chars", 0.1, ColumnLook::Figure},
                  {"Speed (wpm)", 0.13, ColumnLook::Speed, "wpm"},
                  {"Accuracy", 0.11, ColumnLook::Figure, "acc"},
                  {"Time", 0.09, ColumnLook::Figure}},
                 2, parent) {}

QString BibleHistory::title() const {
  return QStringLiteral("bible history \u00b7 ") + qstr(counted(count(), "run"));
}

TableRow BibleHistory::bibleRow(const TestResult& run, const std::string& openLabel, const TimeFormats& times,
                                qint64 nowMs, const QLocale& locale) {
  // Book and chapter are parsed back out of the run's label. A label that doesn't parse is shown
  // as it stands, and words, lines and chars then show a dash, as they do for a chapter without
  // metadata.
  const auto chapter = parseChapterLabel(run.modeLabel);
  const ChapterMeta* meta = chapter ? chapterMeta(chapter->book, chapter->chapter) : nullptr;
  const QString none = QStringLiteral("\u2014");
  const QString where = chapter ? QString::fromStdString(chapterCaption(chapter->book, chapter->chapter))
                                : QString::fromStdString(run.modeLabel);
  // The last flag marks the open chapter's row. Without the empty check, a run with an empty label
  // would be marked whenever no chapter is open.
  return {{times.relativeTime(run.timestamp, nowMs), where, meta ? QString::number(meta->words) : none,
           meta ? QString::number(meta->verses) : none, meta ? locale.toString(meta->chars) : none,
           QString::number(run.wpm), QString::number(run.accuracy) + '%', QString::number(wholeSeconds(run)) + 's'},
          run.invalid,
          !openLabel.empty() && run.modeLabel == openLabel};
}

TableRow BibleHistory::rowOf(const TestResult& run, const StoreState& state, const TimeFormats& times,
                             qint64 nowMs) const {
  // bibleRow compares this with the run's label as plain text, so chapterLabel must keep the form
  // the runs were stored with.
  const std::string open = state.currentBible ? chapterLabel(state.currentBible->book, state.currentBible->chapter)
                                              : std::string();
  return bibleRow(run, open, times, nowMs);
}

}  // namespace quillow
