#pragma once
// The "When" of a stored result in a table: "just now", "5m ago", "3h ago", then the locale's
// abbreviated month and day and its time with two-digit hour and minute ("Dec 14 09:05 PM").
#include <QLocale>
#include <QString>

namespace quillow {

QString relativeTime(qint64 timestampMs, qint64 nowMs, const QLocale& locale = QLocale());

}  // namespace quillow
