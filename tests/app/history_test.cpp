// SPDX-License-Identifier: GPL-3.0-or-later
// The history screen's view-model (reading, summary, chart, table, clearing) and the "When" of a
// row in the user's locale.
#include <QtTest>

#include "app_fixture.hpp"
#include "models/relative_time.hpp"
#include "viewmodels/history_overview.hpp"

using namespace quillow;
using testing::MemoryArchive;

class HistoryTest : public QObject {
  Q_OBJECT
  StyleFacade style_{nullptr};

 private slots:
  // Ages under a day are relative; older rows give the locale's abbreviated month and day and
  // its time with two-digit hour and minute, never seconds.
  void olderRowsShowTheLocalesMonthDayAndTime_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en_US") << "en_US" << "Mar 7 09:05 AM";
    QTest::newRow("en_GB") << "en_GB" << "7 Mar 09:05";
    QTest::newRow("de_DE") << "de_DE" << "7 M\u00e4rz 09:05";
    QTest::newRow("C") << "C" << "7 Mar 09:05";
  }
  void olderRowsShowTheLocalesMonthDayAndTime() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const qint64 at = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 33)).toMSecsSinceEpoch();
    QCOMPARE(relativeTime(at, at + 25 * 3'600'000LL, QLocale(locale)), expected);
    QCOMPARE(relativeTime(at, at + 61'000, QLocale(locale)), QString("1m ago"));
    QCOMPARE(relativeTime(at, at - 5'000, QLocale(locale)), QString("just now"));
  }

  // The history reads the stored rows when created: summary over the valid ones, the chart of
  // the newest 100, every row in the table; a clear that fails leaves the rows and shows them again.
  void historyOverviewLoadsSummarisesAndClears() {
    MemoryArchive archive;
    for (int i = 0; i < 150; ++i) {
      TestResult r;
      r.timestamp = 1'700'000'000'000 + i;
      r.modeLabel = "words " + std::to_string(i);
      r.wpm = i == 149 ? 500 : 50 + i % 3;  // the newest is invalid and fastest
      r.accuracy = 95;
      r.durationMs = 20000;
      r.invalid = i == 149;
      archive.addResult(r);
    }
    MotionFacade motion(nullptr);
    CoreServices core(nullptr, &archive, &style_);
    StoreFacade store(core, nullptr);
    SettingsFacade settings(core, nullptr);
    // Opening the screen starts the read; the view's own read takes those rows instead of another.
    core.store().hydrate({});
    store.openScreen(ScreenIds::History);
    QCOMPARE(archive.reads, 1);
    QQmlEngine engine;
    attachFacades(engine, {&store, &settings, &style_, &motion});
    QQmlComponent component(&engine);
    component.setData("import Quillow\nHistoryOverview {}", QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* overview = qobject_cast<HistoryOverview*>(object.get());
    QVERIFY(overview->loading());
    QCOMPARE(overview->count(), 0);
    QTRY_VERIFY(!overview->loading());
    QCOMPARE(archive.reads, 1);
    QCOMPARE(overview->count(), 150);
    QCOMPARE(overview->tests(), 150);
    QCOMPARE(overview->bestWpm(), 52);
    QCOMPARE(overview->minutesTyping(), 50);  // 149 × 20 s
    QCOMPARE(overview->chart().count(), 100);
    QCOMPARE(overview->chart().points->back().label, QString("words 149"));  // newest on the right
    QCOMPARE(overview->chart().points->front().label, QString("words 50"));
    QCOMPARE(overview->table()->row(0).cells.at(1), QString("words 149"));
    QVERIFY(overview->table()->row(0).invalid);

    archive.clearFails = true;
    overview->clearAll();
    QTRY_COMPARE(archive.reads, 2);
    QTRY_VERIFY(!overview->loading());
    QCOMPARE(overview->count(), 150);

    archive.clearFails = false;
    overview->clearAll();
    QTRY_COMPARE(overview->count(), 0);
    QVERIFY(!overview->hasSummary());
    QCOMPARE(overview->chart().count(), 0);
  }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
