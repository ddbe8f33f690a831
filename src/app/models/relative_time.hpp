// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dates and times of stored results in the user's locale. The "When" of a row in a table: "just
// now", "5m ago", "3h ago", then the locale's abbreviated month and day and its time with
// two-digit hour and minute ("Dec 14 09:05 PM"). A calendar day written out in full, and the time
// of day alone.
#include <QDate>
#include <QLocale>
#include <QString>

#include "progress/calendar.hpp"

namespace quillow {

// The locale's formats, derived once and used for every row of a table.
class TimeFormats {
 public:
  explicit TimeFormats(const QLocale& locale = QLocale());
  QString relativeTime(qint64 timestampMs, qint64 nowMs) const;
  QString clockTime(qint64 timestampMs) const;

 private:
  QLocale locale_;
  QString monthDay_;  // abbreviated month and day, in the order of the locale's short date
  QString time_;      // the short time with a two-digit hour, without seconds
};

QString relativeTime(qint64 timestampMs, qint64 nowMs, const QLocale& locale = QLocale());

// The locale's long date, with the full weekday and month names ("Wednesday, January 29, 2025").
QString longDate(LocalDay day, const QLocale& locale = QLocale());
// The local time of day of a moment, two-digit hour and minute ("09:05 PM", "21:05").
QString clockTime(qint64 timestampMs, const QLocale& locale = QLocale());

QDate toQDate(LocalDay day);

}  // namespace quillow
