// SPDX-License-Identifier: GPL-3.0-or-later
// The progress screen's view-model (the newest 5,000 rows, streaks, the year grid, the month
// calendar, a chosen day) and its dates and times in the user's locale.
#include <QtTest>

#include "app_fixture.hpp"
#include "models/relative_time.hpp"
#include "test_moment.hpp"
#include "viewmodels/progress_overview.hpp"

using namespace quillow;
using testing::MemoryArchive;
using testing::ViewFixture;

class ProgressTest : public QObject {
  Q_OBJECT

 private slots:
  // The long date names the weekday and the month in full, in the locale's order; a session's
  // time has a two-digit hour and minute.
  void daysAndTimesInTheLocalesWords_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("en_US") << "en_US" << "Wednesday, January 29, 2025" << "09:05 PM";
    QTest::newRow("en_GB") << "en_GB" << "Wednesday, 29 January 2025" << "21:05";
    QTest::newRow("de_DE") << "de_DE" << "Mittwoch, 29. Januar 2025" << "21:05";
  }
  void daysAndTimesInTheLocalesWords() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    using namespace std::chrono;
    QCOMPARE(longDate(LocalDay{2025y / 1 / 29}, QLocale(locale)), date);
    const qint64 at = QDateTime(QDate(2025, 1, 29), QTime(21, 5, 40)).toMSecsSinceEpoch();
    QCOMPARE(clockTime(at, QLocale(locale)), time);
  }

  // The progress reads the newest 5,000 rows, as many as the read begun when the screen opened;
  // older days count as inactive.
  void progressAggregatesTheNewestFiveThousandRows() {
    MemoryArchive archive;
    const QDateTime now = testing::testMoment();
    const QDate today = now.date();
    for (int i = 5999; i >= 0; --i) {  // ten a day over 600 days, newest last
      TestResult r;
      r.timestamp = QDateTime(today.addDays(-(i / 10)), QTime(12, i % 10)).toMSecsSinceEpoch();
      r.modeLabel = "time 15";
      r.wpm = 50;
      r.accuracy = 90;
      r.durationMs = 15000;
      archive.addResult(r);
    }
    ViewFixture f(&archive, now, ScreenIds::Progress);
    QCOMPARE(archive.reads, 1);
    ProgressOverview* progress = f.create<ProgressOverview>("ProgressOverview");
    QTRY_VERIFY(!progress->loading());
    QCOMPARE(archive.reads, 1);
    QCOMPARE(progress->totalTests(), 5000);
    QCOMPARE(progress->activeDays(), 500);
    QCOMPARE(progress->currentStreak(), 500);
    QCOMPARE(progress->longestStreak(), 500);
    QCOMPARE(progress->timeTyping(), QString("20h 50m"));
    const LocalDay day = progress->today();
    QCOMPARE(longDate(day), longDate(LocalDay{std::chrono::days{today.toJulianDay() - QDate(1970, 1, 1).toJulianDay()}}));
    QVERIFY(progress->progress().find(day - std::chrono::days{499}));
    QVERIFY(!progress->progress().find(day - std::chrono::days{500}));
    // Every day of the grid up to today is at level 4; the days after it are future cells.
    const QList<int> levels = progress->levels();
    QCOMPARE(levels.size(), YearGrid::kCells);
    QCOMPARE(levels.count(4) + levels.count(-1), YearGrid::kCells);
    QCOMPARE(levels.count(-1), 6 - weekdayIndex(day));
    QCOMPARE(levels.at(progress->todayCell()), 4);
  }

  // Opened without a test today, the progress selects the latest day; the month calendar pages
  // freely, and a day without tests says so.
  void progressSelectsPagesAndDescribesDays() {
    MemoryArchive archive;
    const QDateTime now = testing::testMoment();
    const QDate today = now.date();
    auto add = [&](int daysAgo, int hour, int wpm, bool invalid, const char* mode, const char* label) {
      TestResult r;
      r.timestamp = QDateTime(today.addDays(-daysAgo), QTime(hour, 30)).toMSecsSinceEpoch();
      r.mode = mode;
      r.modeLabel = label;
      r.language = "english";
      r.wpm = wpm;
      r.accuracy = 96;
      r.consistency = 75;
      r.durationMs = 60000;
      r.invalid = invalid;
      archive.addResult(r);
    };
    add(2, 9, 55, false, "words", "words 25");
    add(1, 8, 62, false, "time", "time 60");
    add(1, 9, 99, true, "time", "time 60");
    add(1, 10, 70, false, "words", "words 25");
    add(1, 11, 64, false, "time", "time 60");
    ViewFixture f(&archive, now, ScreenIds::Progress);
    ProgressOverview* progress = f.create<ProgressOverview>("ProgressOverview");
    QVERIFY(progress->loading());
    QCOMPARE(progress->count(), 0);
    QTRY_VERIFY(!progress->loading());

    const LocalDay yesterday = progress->today() - std::chrono::days{1};
    QCOMPARE(progress->currentStreak(), 2);
    QCOMPARE(progress->selectedDate(), longDate(yesterday));
    QCOMPARE(progress->selectedCell(), progress->todayCell() - 1);
    QCOMPARE(progress->dayCount(), 4);
    QCOMPARE(progress->dayBestWpm(), 70);
    QCOMPARE(progress->dayAvgWpm(), 65);
    QCOMPARE(progress->dayTime(), QString("4m 0s"));
    QCOMPARE(progress->daySources(), (QVariantList{QVariant::fromValue(DaySourceRow{"time 60", 3}),
                                                   QVariant::fromValue(DaySourceRow{"words 25", 1})}));
    QCOMPARE(progress->sessions()->count(), 4);
    QCOMPARE(progress->sessions()->row(0).cells.mid(1),
             (QStringList{"time 60 \u00b7 english", "64", "96%", "60s"}));
    QVERIFY(progress->sessions()->row(2).invalid);
    QCOMPARE(progress->note(), "most-typed source <b>time 60</b> \u00b7 busiest day <b>" + longDate(yesterday) +
                                   "</b> (4 exercises)");
    QCOMPARE(progress->gridTip(progress->todayCell()), longDate(progress->today()) + " \u2014 no activity");
    QCOMPARE(progress->gridTip(progress->todayCell() - 1),
             longDate(yesterday) + " \u2014 4 exercises \u00b7 best 70 wpm");
    QCOMPARE(progress->gridTip(progress->todayCell() + 1), QString());  // a future cell, or past the grid

    // The month shown is today's; its cells begin with a blank per weekday before the 1st.
    const MonthCalendar shown = monthCalendar(monthOf(progress->today()));
    MonthCalendarModel* month = progress->month();
    QCOMPARE(month->rowCount(), shown.blanks + shown.days);
    const int todayIndex = shown.blanks + today.day() - 1;
    QVERIFY(month->cell(todayIndex).today);
    QCOMPARE(month->cell(todayIndex).tip, QString("no activity"));

    // Paging forward to next month and choosing its 15th: a day without sessions.
    progress->nextMonth();
    const MonthCalendar next = monthCalendar(monthOf(progress->today()) + std::chrono::months{1});
    QCOMPARE(progress->monthTitle(), QString::fromStdString(next.title));
    progress->selectDay(15);
    QVERIFY(progress->hasSelection());
    QVERIFY(!progress->selectedHasRows());
    QCOMPARE(progress->selectedDate(), longDate(next.dayAt(15)));
    QCOMPARE(progress->sessions()->count(), 0);
    QVERIFY(month->cell(next.blanks + 14).selected);
    // A future cell of the grid cannot be chosen; a past one can, and the month keeps its page.
    if (weekdayIndex(progress->today()) < 6) {
      progress->selectCell(progress->todayCell() + 1);
      QCOMPARE(progress->selectedDate(), longDate(next.dayAt(15)));
    }
    progress->selectCell(progress->todayCell() - 2);
    QCOMPARE(progress->dayCount(), 1);
    QCOMPARE(progress->monthTitle(), QString::fromStdString(next.title));
    for (int i = 0; i < 14; ++i) progress->previousMonth();
    const MonthCalendar back = monthCalendar(monthOf(progress->today()) - std::chrono::months{13});
    QCOMPARE(progress->monthTitle(), QString::fromStdString(back.title));
  }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
