// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment the Qt tests run at on the program's clock: QUILLOW_TEST_NOW (an ISO 8601 local date
// and time) when set, else a fixed Wednesday morning, so that no figure depends on the real date.
#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace quillow::testing {

inline QDateTime testMoment() {
  const QString chosen = qEnvironmentVariable("QUILLOW_TEST_NOW");
  const QDateTime moment = QDateTime::fromString(chosen.isEmpty() ? QStringLiteral("2026-06-17T09:40:00") : chosen, Qt::ISODate);
  if (!moment.isValid()) qFatal("QUILLOW_TEST_NOW is not an ISO 8601 date and time: %s", qPrintable(chosen));
  return moment;
}

}  // namespace quillow::testing
