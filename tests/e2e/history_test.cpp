// SPDX-License-Identifier: GPL-3.0-or-later
// The history screen: stored tests listed and cleared, export and import, a row opened with
// its replay.
#include "window_fixture.hpp"

#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
#include "items/speed_chart_plot.hpp"
#include "models/result_table_model.hpp"
#include "results_database.hpp"

using namespace quillow;

class HistoryTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // The history lists every stored test newest first with tiles, chart and table; clearing asks
  // first and erases only after a yes; Alt+Enter leads back to a fresh start of the typing test.
  void historyListsStoredTestsAndClearsAfterAYes() {
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      db.clearResults();
      const qint64 now = this->now();
      for (int i = 0; i < 40; ++i) {
        TestResult r;
        r.timestamp = now - (40 - i) * 3'600'000LL;  // hourly, the newest an hour ago
        r.mode = "time";
        r.modeLabel = "time 30";
        r.language = "english";
        r.wpm = 40 + (i * 7) % 45;
        r.accuracy = 90 + i % 10;
        r.durationMs = 30000;
        r.chars.incorrect = i % 6;
        r.invalid = i == 39;
        db.addResult(r);
      }
      db.flush();
    }
    const int best = s().personalBest;
    click("nav-history");
    QTRY_VERIFY(viewShown("historyView"));
    QObject* overview = item("historyView")->findChild<QObject*>("historyOverview");
    QVERIFY(overview);
    QTRY_COMPARE(overview->property("count").toInt(), 40);
    QCOMPARE(overview->property("tests").toInt(), 40);
    QCOMPARE(overview->property("bestWpm").toInt(), 84);  // the invalid newest row does not count
    auto* table = overview->property("table").value<ResultTableModel*>();
    QVERIFY(table);
    QCOMPARE(table->row(0).cells, (QStringList{"1h ago", "time 30 \u00b7 english", "43", "99%", "3", "30s"}));
    QVERIFY(table->row(0).invalid);
    QVERIFY(!item("historyEmpty")->isVisible());

    // Only the rows in view are built, and the table scrolls within about half the window.
    QQuickItem* list = findItem(item("historyTable"), "resultTableList");
    QVERIFY(list->height() <= window_->height() * 0.52);
    QVERIFY(list->childItems().constFirst()->childItems().size() < 30);
    shot("history");

    // Hovering the chart's newest point shows its figures.
    auto* plot = qobject_cast<SpeedChartPlot*>(item("speedChartPlot"));
    QCOMPARE(plot->count(), 40);
    scrollIntoView(plot);
    const QPointF last = plot->mapToScene(plot->pointAt(39));
    hoverAt(plot, last.toPoint());
    QTRY_VERIFY(item("speedChartPointer")->isVisible());
    QCOMPARE(plot->tipAt(39), QString("43 wpm \u00b7 99%\ntime 30"));
    shot("history-chart-tooltip");
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    shot("history-scrolled");
    for (const char* layout : {"terminal", "editorial"}) {
      store().updateSettings({{"layout", layout}});
      // the figures of the tiles glow in the terminal layout only
      QCOMPARE(findItem(item("historyTiles"), "statGlow") != nullptr, layout == std::string("terminal"));
      shot(QString("history-") + layout);
    }
    // the editorial layout leaves this title upright
    QVERIFY(!item("screenTitle")->property("font").value<QFont>().italic());
    store().updateSettings({{"layout", "soft"}});

    // At the smallest window the headings and the times stay whole, and the table's scroll bar
    // keeps clear of the screen's.
    resizeWindow(720, 540);
    scrollIntoView(item("historyTable"));
    settle();
    std::function<void(QQuickItem*)> whole = [&](QQuickItem* root) {
      if (root->objectName() == "tableHeading" || root->objectName() == "tableCell-0")
        QVERIFY2(!root->property("truncated").toBool(), qPrintable(root->property("text").toString()));
      for (QQuickItem* child : root->childItems()) whole(child);
    };
    whole(item("historyTable"));
    QQuickItem* tableThumb = findItem(item("historyTable"), "tableScrollThumb");
    QQuickItem* screenThumb = item("screenScrollThumb");
    QVERIFY(tableThumb->isVisible() && screenThumb->isVisible());
    const QRectF tableBar = tableThumb->mapRectToScene(QRectF(0, 0, tableThumb->width(), tableThumb->height()));
    const QRectF screenBar = screenThumb->mapRectToScene(QRectF(0, 0, screenThumb->width(), screenThumb->height()));
    QVERIFY2(screenBar.left() - tableBar.right() >= 6, qPrintable(QString("%1 %2").arg(tableBar.right()).arg(screenBar.left())));
    shot("history-minimum-size");
    resizeWindow(1180, 760);

    // "clear history" asks; no keeps everything, yes empties the screen but keeps the best.
    click("clearHistory");
    QObject* confirm = item("historyView")->findChild<QObject*>("confirmClear");
    QVERIFY(confirm);
    QTRY_VERIFY(confirm->property("visible").toBool());
    shot("history-confirm");
    clickButtonLabelled("No");
    QTRY_VERIFY(!confirm->property("visible").toBool());
    waitForDatabase();
    QCOMPARE(overview->property("count").toInt(), 40);
    click("clearHistory");
    QTRY_VERIFY(confirm->property("visible").toBool());
    clickButtonLabelled("Yes");
    QTRY_COMPARE(overview->property("count").toInt(), 0);
    QVERIFY(item("historyEmpty")->isVisible());
    QVERIFY(!item("clearHistory")->isVisible());
    QCOMPARE(s().personalBest, best);
    settle();
    QVERIFY(offCentreUnder(item("historyEmpty"), item("screenHeader")) <= 12);
    shot("history-empty");

    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // Export writes every test with its keystrokes (JSON) or two tables (CSV); importing that JSON
  // after the history was cleared brings back the same tests and replays, and only once; a file
  // from elsewhere is refused with its reason and changes nothing.
  void historyExportsAndImportsEverything() {
    typeTestWithACorrection();
    const std::u32string typedText = s().target;
    const std::vector<Keystroke> typedKeys = s().keystrokes;
    waitForResultsScreen();
    click("nav-history");
    QTRY_VERIFY(viewShown("historyView"));
    QObject* overview = item("historyView")->findChild<QObject*>("historyOverview");
    QObject* transfer = item("historyView")->findChild<QObject*>("dataTransfer");
    QVERIFY(overview && transfer);
    QTRY_VERIFY(overview->property("count").toInt() >= 1);
    const int stored = overview->property("count").toInt();
    const QString tests = stored == 1 ? QString("1 test") : QString("%1 tests").arg(stored);
    QTemporaryDir out;
    auto run = [&](const char* method, const QString& file) {
      const bool ok = QByteArray(method) == "exportTo"
                          ? QMetaObject::invokeMethod(transfer, "exportToPath", Q_ARG(QString, file),
                                                      Q_ARG(bool, file.endsWith(".csv")))
                          : QMetaObject::invokeMethod(transfer, "importFromPath", Q_ARG(QString, file));
      QVERIFY(ok);
      QTRY_VERIFY(!transfer->property("busy").toBool());
    };
    auto exported = [](const QString& file) {
      QFile f(file);
      f.open(QIODevice::ReadOnly);
      const QByteArray bytes = f.readAll();
      return readExportJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    };

    // The button opens the save dialog with a dated name; Escape closes it without writing, and
    // says so. The button shows once the rows are in; the header's row places it on the next frame.
    QQuickItem* exportPill = item("exportHistory");
    QTRY_VERIFY([&] {
      QQuickItem* hit = pointerTargetAt(window_->contentItem(), exportPill->mapToScene(middleOf(exportPill)), false);
      return hit && (hit == exportPill || exportPill->isAncestorOf(hit));
    }());
    click("exportHistory");
    QQuickItem* dialog = item("fileChooser");
    QTRY_VERIFY(dialog->property("open").toBool());
    QVERIFY(item("chooserNameInput")->property("text").toString().startsWith("quillow-"));
    shot("history-export-dialog");
    key(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!transfer->property("busy").toBool());
    QCOMPARE(transfer->property("message").toString(), QString("export cancelled: nothing was written"));

    run("exportTo", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(), QString("exported %1 to %2").arg(tests, out.filePath("all.json")));
    shot("history-exported");
    const ImportReading first = exported(out.filePath("all.json"));
    QVERIFY(first.contents.has_value());
    QCOMPARE(int(first.contents->tests.size()), stored);
    const StoredTest& newest = first.contents->tests.front();
    QVERIFY(newest.recording.has_value());
    QVERIFY(newest.recording->text == typedText);
    QCOMPARE(newest.recording->keystrokes.size(), typedKeys.size());
    for (std::size_t i = 0; i < typedKeys.size(); ++i) {  // times are kept to the microsecond
      QCOMPARE(newest.recording->keystrokes[i].typed, typedKeys[i].typed);
      QCOMPARE(newest.recording->keystrokes[i].correct, typedKeys[i].correct);
      QVERIFY(std::abs(newest.recording->keystrokes[i].t - typedKeys[i].t) <= 0.0005);
    }

    run("exportTo", out.filePath("all.csv"));
    QCOMPARE(transfer->property("message").toString(),
             QString("exported %1 to %2 and its keystrokes to all-keystrokes.csv").arg(tests, out.filePath("all.csv")));
    QFile keysCsv(out.filePath("all-keystrokes.csv"));
    QVERIFY(keysCsv.open(QIODevice::ReadOnly));
    QCOMPARE(keysCsv.readAll().count("\r\n"), qsizetype(typedKeys.size() + 1));

    QVERIFY(QMetaObject::invokeMethod(overview, "clearAll"));
    QTRY_COMPARE(overview->property("count").toInt(), 0);
    run("importFrom", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(), QString("imported %1 from all.json").arg(tests));
    QTRY_COMPARE(overview->property("count").toInt(), stored);
    run("exportTo", out.filePath("again.json"));
    const ImportReading again = exported(out.filePath("again.json"));
    QVERIFY(again.contents.has_value());
    QVERIFY(again.contents->tests == first.contents->tests);
    QVERIFY(again.contents->keyStats == first.contents->keyStats);

    run("importFrom", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(),
             QString("nothing new in all.json: every test in it is stored already"));
    {
      QFile foreign(out.filePath("other.json"));
      QVERIFY(foreign.open(QIODevice::WriteOnly));
      foreign.write(R"({"results": [{"wpm": 500}]})");
    }
    run("importFrom", out.filePath("other.json"));
    QCOMPARE(transfer->property("message").toString(), QString("This file is not a Quillow export."));
    QVERIFY(transfer->property("failed").toBool());
    shot("history-import-refused");
    waitForDatabase();
    QCOMPARE(overview->property("count").toInt(), stored);
    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // A click on a history row shows that test's results with its replay, marked as past; Enter
  // leads back to the history and the session that was waiting is as it was. A row stored without
  // keystrokes opens without the replay.
  void aHistoryRowOpensItsTestWithTheReplay() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(5);
    const std::u32string waitingText = s().target;
    const std::size_t waitingTyped = s().typedLength;
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      TestResult r;
      r.timestamp = now() - 86'400'000LL * 3;
      r.mode = "time";
      r.modeLabel = "time 30";
      r.language = "english";
      r.wpm = 44;
      r.accuracy = 93;
      r.durationMs = 30000;
      db.addResult(r);
      db.flush();
    }
    // The view on show, which a screen change builds afresh.
    auto rowCount = [this] {
      QQuickItem* view = findItem(window_->contentItem(), "historyView");
      QObject* overview = view ? view->findChild<QObject*>("historyOverview") : nullptr;
      return overview && view->isVisible() && view->opacity() > 0 ? overview->property("count").toInt() : -1;
    };
    auto backShown = [this] {
      QQuickItem* back = findItem(window_->contentItem(), "actionBackToHistory");
      return back && back->isVisible() && fullyShown(back);
    };
    click("nav-history");
    QTRY_COMPARE(rowCount(), 2);
    settle();  // the view has entered: its rows stand where they are clicked
    QQuickItem* list = findItem(item("historyTable"), "resultTableList");
    auto clickRow = [&](int row) {
      clickAt(list, QPointF(list->width() / 2, 34 * row + 17));
    };

    clickRow(0);  // the newest: typed in this window, kept with its keys
    QTRY_COMPARE(screenKey(s()), std::string("results"));
    QVERIFY(s().pastTest);
    QVERIFY(!s().keystrokes.empty());
    QTRY_VERIFY(findItem(window_->contentItem(), "replayPlayer") != nullptr);
    QTRY_VERIFY(backShown());
    QVERIFY(item("resultTag")->property("text").toString().startsWith(QString::fromUtf8("past test \u00b7 ")));
    QVERIFY(item("actionBackToHistory")->isVisible());
    QVERIFY(!item("actionRepeat")->isVisible());
    QVERIFY(!item("actionNext")->isVisible());
    shot("results-past-test");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().screen, ScreenId::History);
    QVERIFY(!s().pastTest);
    QVERIFY(s().target == waitingText);
    QCOMPARE(s().typedLength, waitingTyped);

    QTRY_COMPARE(rowCount(), 2);
    settle();
    list = findItem(item("historyTable"), "resultTableList");
    clickRow(1);  // the older: stored without keys
    QTRY_VERIFY(s().pastTest);
    QVERIFY(s().keystrokes.empty());
    QTRY_VERIFY(backShown());
    settle();
    QCOMPARE(findItem(window_->contentItem(), "replayPlayer"), nullptr);
    QCOMPARE(figure("figure-wpm"), QString("44"));
    click("actionBackToHistory");
    QTRY_COMPARE(s().screen, ScreenId::History);
    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
