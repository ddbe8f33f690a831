// SPDX-License-Identifier: GPL-3.0-or-later
// The history screen's view-model (reading, summary, chart, table, clearing), the "When" of a
// row in the user's locale, and its export and import: the dialogs' answers as paths, the in-app
// dialog's folder listing, an import cancelled, refused while another runs, and run through.
#include <QtTest>

#include "app_fixture.hpp"
#include "formats/data_export.hpp"
#include "models/folder_listing.hpp"
#include "models/relative_time.hpp"
#include "test_moment.hpp"
#include "transfer_job.hpp"
#include "viewmodels/data_transfer.hpp"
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

  // What a file dialog answers becomes the path meant: a name typed into Qt's own dialog comes
  // back without the file: scheme and is taken inside the folder shown; "~/" is the home folder.
  void aDialogsAnswerBecomesThePathMeant() {
    const QUrl folder = QUrl::fromLocalFile("/home/me/Backups");
    QCOMPARE(DataTransfer::localPathOf(QUrl::fromLocalFile("/tmp/a b#1.json"), folder), QString("/tmp/a b#1.json"));
    QCOMPARE(DataTransfer::localPathOf(QUrl("mine.json"), folder), QString("/home/me/Backups/mine.json"));
    QCOMPARE(DataTransfer::localPathOf(QUrl("sub/../mine.csv"), folder), QString("/home/me/Backups/mine.csv"));
    QCOMPARE(DataTransfer::localPathOf(QUrl("/srv/x.json"), folder), QString("/srv/x.json"));
    QCOMPARE(DataTransfer::localPathOf(QUrl("~/x.json"), folder), QDir::home().filePath("x.json"));
    QCOMPARE(DataTransfer::localPathOf(QUrl("https://example.org/x.json"), folder), QString());
    QCOMPARE(DataTransfer::localPathOf(QUrl(), folder), QString());

    FolderListing listing;
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("b/inner") && QDir(dir.path()).mkpath("A"));
    for (const char* name : {"x.json", "y.csv", "z.JSON"}) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    listing.setFolder(dir.path());
    listing.setEnding(".json");
    QStringList names;
    for (int i = 0; i < listing.rowCount(); ++i) names << listing.data(listing.index(i), FolderListing::NameRole).toString();
    QCOMPARE(names, (QStringList{"A", "b", "x.json", "z.JSON"}));  // folders first, whatever their names
    listing.setFolder(dir.filePath("missing"));
    QCOMPARE(listing.folder(), QDir::cleanPath(dir.path()));  // a folder that is not there is not gone into
    QCOMPARE(listing.resolve("b/inner"), dir.filePath("b/inner"));
    listing.setFolder(dir.filePath("b/inner"));
    QCOMPARE(listing.rowCount(), 0);
    listing.up();
    QCOMPARE(listing.folder(), dir.filePath("b"));
  }

  // An import reads off the window's thread, showing its progress; cancelled, it changes nothing;
  // another asked for on the same core meanwhile is refused; run through, it says what it added
  // and what it skipped.
  void anImportCanBeCancelledAndRunsOneAtATime() {
    MemoryArchive archive;
    const QDateTime moment = testing::testMoment();
    testing::ViewFixture f(&archive, moment);
    const qint64 now = moment.toMSecsSinceEpoch();
    ExportContents contents;
    for (int i = 0; i < 300; ++i) {
      TestResult r;
      r.timestamp = now - i * 60'000LL;
      r.mode = "words";
      r.modeLabel = "words 10";
      r.language = "english";
      r.wpm = 50;
      r.accuracy = 96;
      r.durationMs = 30'000;
      contents.tests.push_back({r, std::nullopt});
    }
    Json document = Json::parse(exportJson(contents, now));
    document["results"][7]["accuracy"] = 900;
    QTemporaryDir dir;
    const QString path = dir.filePath("x.json");
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray::fromStdString(document.dump()));
    }
    auto* transfer = f.create<DataTransfer>("DataTransfer");
    QSignalSpy imported(transfer, &DataTransfer::imported);

    transfer->importFromPath(path);
    QVERIFY(transfer->busy());
    QVERIFY(transfer->cancellable());
    QCOMPARE(transfer->progress(), 0.0);
    std::optional<TransferOutcome> second;
    QCOMPARE(runImport(f.core(), path, nullptr, [&](const TransferOutcome& o) { second = o; }), nullptr);
    QVERIFY(second && second->failed);
    QCOMPARE(second->line, QString("another import is under way; try again once it has ended"));
    transfer->cancelImport();
    QTRY_VERIFY(!transfer->busy());
    QCOMPARE(transfer->message(), QString("import cancelled: nothing was changed"));
    QVERIFY(transfer->failed());
    QVERIFY(!transfer->cancellable());
    QCOMPARE(transfer->progress(), -1.0);
    QVERIFY(archive.rows.empty());
    QCOMPARE(imported.count(), 0);

    transfer->importFromPath(path);
    QTRY_VERIFY(!transfer->busy());
    QCOMPARE(transfer->message(), QString("imported 299 tests from x.json, skipped 1 damaged one"));
    QVERIFY(!transfer->failed());
    QCOMPARE(archive.rows.size(), std::size_t(299));
    QCOMPARE(imported.count(), 1);
    QCOMPARE(transfer->progress(), -1.0);
  }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
