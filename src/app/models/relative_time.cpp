// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/relative_time.hpp"

#include <QDateTime>
#include <QRegularExpression>

#include "history/history.hpp"

namespace quillow {

namespace {

// Month and day in the order the locale writes its short dates.
QString monthDayFormat(const QLocale& locale) {
  const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
  const qsizetype day = shortDate.indexOf('d'), month = shortDate.indexOf('M');
  // "dd.MM.yy" has d at 0 and M at 3 and gives "d MMM"; "M/d/yy" gives "MMM d", as does a format
  // lacking either letter.
  return day >= 0 && month >= 0 && day < month ? QStringLiteral("d MMM") : QStringLiteral("MMM d");
}

// The locale's short time as hour (always two digits) and minute, without seconds or zone.
QString twoDigitTimeFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::ShortFormat);
  // Takes the separator along with the seconds and the space along with the zone: "h:mm:ss AP t"
  // becomes "h:mm AP".
  static const QRegularExpression seconds(QStringLiteral("[.:,]?\\s*(s+|z+)|\\s*t+"));
  // The lookarounds match a lone hour letter, so "H:mm" becomes "HH:mm" while "HH:mm" stays as it
  // is.
  static const QRegularExpression hour(QStringLiteral("(?<![hH])([hH])(?![hH])"));
  format.remove(seconds);
  format.replace(hour, QStringLiteral("\\1\\1"));
  return format.trimmed();
}

}  // namespace

// Both patterns are worked out once here, so one object can format many timestamps without parsing
// the locale's formats again.
TimeFormats::TimeFormats(const QLocale& locale)
    : locale_(locale), monthDay_(monthDayFormat(locale)), time_(twoDigitTimeFormat(locale)) {}

QString TimeFormats::relativeTime(qint64 timestampMs, qint64 nowMs) const {
  // The arguments go in with now first, the reverse of this method's order.
  if (const auto recent = recentAgeText(nowMs, timestampMs)) return QString::fromStdString(*recent);
  // The result is in local time, so date and time follow the system's time zone.
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(timestampMs);
  return locale_.toString(when.date(), monthDay_) + ' ' + locale_.toString(when.time(), time_);
}

QString TimeFormats::clockTime(qint64 timestampMs) const {
  return locale_.toString(QDateTime::fromMSecsSinceEpoch(timestampMs).time(), time_);
}

// Builds the formats anew on each call, which suits single timestamps better than long lists.
QString relativeTime(qint64 timestampMs, qint64 nowMs, const QLocale& locale) {
  return TimeFormats(locale).relativeTime(timestampMs, nowMs);
}

QString longDate(LocalDay day, const QLocale& locale) { return locale.toString(toQDate(day), QLocale::LongFormat); }

QString clockTime(qint64 timestampMs, const QLocale& locale) { return TimeFormats(locale).clockTime(timestampMs); }

QDate toQDate(LocalDay day) {
  const std::chrono::year_month_day date{day};
  // The chrono month and day convert explicitly to unsigned, hence the double casts.
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

}  // namespace quillow
