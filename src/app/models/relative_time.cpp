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
  return day >= 0 && month >= 0 && day < month ? QStringLiteral("d MMM") : QStringLiteral("MMM d");
}

// The locale's short time as hour (always two digits) and minute, without seconds or zone.
QString twoDigitTimeFormat(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::ShortFormat);
  static const QRegularExpression seconds(QStringLiteral("[.:,]?\\s*(s+|z+)|\\s*t+"));
  static const QRegularExpression hour(QStringLiteral("(?<![hH])([hH])(?![hH])"));
  format.remove(seconds);
  format.replace(hour, QStringLiteral("\\1\\1"));
  return format.trimmed();
}

}  // namespace

QString relativeTime(qint64 timestampMs, qint64 nowMs, const QLocale& locale) {
  if (const auto recent = recentAgeText(nowMs, timestampMs)) return QString::fromStdString(*recent);
  const QDate date = QDateTime::fromMSecsSinceEpoch(timestampMs).date();
  return locale.toString(date, monthDayFormat(locale)) + ' ' + clockTime(timestampMs, locale);
}

QString longDate(LocalDay day, const QLocale& locale) { return locale.toString(toQDate(day), QLocale::LongFormat); }

QString clockTime(qint64 timestampMs, const QLocale& locale) {
  return locale.toString(QDateTime::fromMSecsSinceEpoch(timestampMs).time(), twoDigitTimeFormat(locale));
}

QDate toQDate(LocalDay day) {
  const std::chrono::year_month_day date{day};
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

}  // namespace quillow
