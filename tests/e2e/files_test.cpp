// SPDX-License-Identifier: GPL-3.0-or-later
// Files in and out through the real window's in-app dialogs, driven by keys and clicks: an export
// typed and saved with Enter, the type chosen deciding the format, a file replaced only once
// confirmed, a round trip into an empty data folder row by row, and the folder picker.
#include "window_fixture.hpp"

#include <future>

#include "formats/export_reader.hpp"
#include "results_database.hpp"

using namespace quillow;

class FilesTest : public testing::WindowFixture {
  Q_OBJECT

  QTemporaryDir home_;  // the home folder the dialogs start in; it has no Documents folder

  QQuickItem* named(const QString& name) { return item(qPrintable(name)); }
  // Clicks the middle of `target` once it is shown, enabled and what a press there reaches (an
  // entrance or a closing dialog may still cover it).
  void clickItem(QQuickItem* target) {
    QTRY_VERIFY_WITH_TIMEOUT(target->isVisible() && target->isEnabled() && fullyShown(target), 15'000);
    // Where it is now: a row around it may still be placing it.
    const auto centre = [&] { return target->mapToScene(middleOf(target)).toPoint(); };
    const auto reaches = [&] {
      QQuickItem* hit = pointerTargetAt(window_->contentItem(), centre(), false);
      return hit && (hit == target || target->isAncestorOf(hit));
    };
    if (!QTest::qWaitFor(reaches, 15'000)) {
      QString cover;
      for (QQuickItem* i = pointerTargetAt(window_->contentItem(), centre(), false); i; i = i->parentItem())
        cover += describe(i) + " < ";
      QFAIL(qPrintable(target->objectName() + " is covered by " + cover));
    }
    clickAt(target, centre());
  }
  void clickNamed(const QString& name) { clickItem(named(name)); }
  // Replaces what the focused field holds with `text`, as a person selects all and types.
  void retype(const QString& text) {
    key(Qt::Key_A, {}, Qt::ControlModifier);
    keyText(text);
  }
  QObject* transfer() { return item("historyView")->findChild<QObject*>("dataTransfer"); }
  // The line under the history's header once the run has ended.
  QString transferLine() {
    if (!QTest::qWaitFor([this] { return !transfer()->property("busy").toBool(); }, 20'000)) return "still busy";
    return transfer()->property("message").toString();
  }
  QQuickItem* chooser() { return item("fileChooser"); }
  bool chooserOpen() { return chooser()->property("open").toBool(); }

  // A words test with a slip taken back, so that its recording has a deletion.
  void typeATest() {
    store().openScreen(ScreenId::Typing);
    typeTestWithACorrection();
  }
  void openHistory() {
    store().openScreen(ScreenId::History);
    QTRY_VERIFY(findItem(window_->contentItem(), "historyView") != nullptr);
    settle();
  }
  // Opens the export dialog from its button and types where and under which name to save.
  void exportThroughTheDialog(const QString& folder, const QString& name, int type) {
    clickNamed("exportHistory");
    QTRY_VERIFY(chooserOpen());
    QTRY_VERIFY(item("chooserNameInput")->hasActiveFocus());
    if (type >= 0) {
      clickNamed("chooserFilter-" + QString::number(type));
      QTRY_VERIFY(chooser()->property("filterIndex").toInt() == type);
    }
    clickItem(item("chooserPathInput"));
    retype(folder);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("chooserPath")->property("text").toString(), folder);
    clickItem(item("chooserNameInput"));
    retype(name);
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(!chooserOpen());
  }
  static std::vector<StoredTest> storedTests(const QString& dir) {
    storage::ResultsDatabase db(dir.toStdString());
    std::promise<std::vector<StoredTest>> tests;
    db.allTests(1 << 30, [&](std::vector<StoredTest> v) { tests.set_value(std::move(v)); });
    std::vector<StoredTest> out = tests.get_future().get();
    for (StoredTest& t : out) t.result.id.reset();
    return out;
  }

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toLocal8Bit());
    qunsetenv("QT_QPA_PLATFORMTHEME");  // the in-app dialogs, whatever desktop runs the tests
    qunsetenv("XDG_CURRENT_DESKTOP");
    startProgram();
  }
  void cleanupTestCase() { stopProgram(); }

  // Typed into the in-app dialog and saved with Enter, the export is on disk under the name typed,
  // in the form of the type chosen; an existing file is replaced only once confirmed; leaving the
  // dialog says nothing was written.
  void anExportTypedIntoTheDialogIsSavedWithEnter() {
    typeATest();
    openHistory();
    QTRY_VERIFY(item("exportHistory")->isVisible());

    // It opens in the home folder (there is no Documents folder here), offering a dated name.
    clickNamed("exportHistory");
    QTRY_VERIFY(chooserOpen());
    QCOMPARE(item("chooserPath")->property("text").toString(), QDir::cleanPath(home_.path()));
    QVERIFY(item("chooserNameInput")->property("text").toString().startsWith("quillow-"));
    QVERIFY(item("chooserNameInput")->property("text").toString().endsWith(".json"));
    QCOMPARE(item("chooserAccept")->property("text").toString(), QString("save"));
    shot("files-export-dialog");
    // In the smallest window every part is still inside it.
    resizeWindow(720, 540);
    for (const char* part : {"chooserPathInput", "chooserList", "chooserNameInput", "chooserAccept", "chooserFilter-1"}) {
      QQuickItem* p = item(part);
      const QRectF box = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
      QVERIFY2(QRectF(0, 0, 720, 540).contains(box), part);
    }
    shot("files-export-dialog-small");
    resizeWindow(1180, 760);
    key(Qt::Key_Escape);
    QTRY_VERIFY(!chooserOpen());
    QCOMPARE(transferLine(), QString("export cancelled: nothing was written"));

    const QString out = home_.filePath("out");
    QVERIFY(QDir().mkpath(out));
    exportThroughTheDialog(out, "mine", -1);
    QCOMPARE(transferLine(), QString("exported 1 test to %1/mine.json").arg(out));
    QVERIFY(readExportJson([&] {
              QFile f(out + "/mine.json");
              f.open(QIODevice::ReadOnly);
              return f.readAll().toStdString();
            }()).contents.has_value());

    // The CSV type writes CSV, whatever ending the typed name has.
    exportThroughTheDialog(out, "mine.json", 1);
    QCOMPARE(transferLine(), QString("exported 1 test to %1/mine.csv and its keystrokes to mine-keystrokes.csv").arg(out));
    QVERIFY(QFileInfo::exists(out + "/mine-keystrokes.csv"));
    QFile table(out + "/mine.csv");
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(table.readLine().startsWith("timestamp,date,mode,"));

    // The same name again: asked first; "No" leaves the file as it was.
    QFile::resize(out + "/mine.json", 5);
    exportThroughTheDialog(out, "mine.json", 0);
    clickButtonLabelled("No");
    QCOMPARE(transferLine(), QString("export cancelled: nothing was written"));
    QCOMPARE(QFileInfo(out + "/mine.json").size(), 5);
    exportThroughTheDialog(out, "mine.json", 0);
    shot("files-export-replace");
    clickButtonLabelled("Yes");
    QCOMPARE(transferLine(), QString("exported 1 test to %1/mine.json").arg(out));
    QVERIFY(QFileInfo(out + "/mine.json").size() > 5);

    // A folder that is not there: the reason is shown, nothing is written.
    exportThroughTheDialog(out, "gone/x.json", 0);
    QVERIFY2(transferLine().startsWith(QString("could not write %1/gone/x.json: ").arg(out)), qPrintable(transferLine()));
    QVERIFY(transfer()->property("failed").toBool());
  }

  // JSON and CSV out, the JSON into an empty data folder: every row, recording (deletions too),
  // key statistic and the best arrive as they were; a CSV offered to import is refused with what
  // import reads.
  void aRoundTripIntoAnEmptyDataFolderKeepsEveryRow() {
    typeATest();
    // Tests typed this fast do not count: the best is one from an earlier import.
    store().mergeImported({}, {}, 73);
    openHistory();
    const QString out = home_.filePath("trip");
    QVERIFY(QDir().mkpath(out));
    exportThroughTheDialog(out, "all", 0);
    QCOMPARE(transferLine(), QString("exported 2 tests to %1/all.json").arg(out));
    exportThroughTheDialog(out, "all", 1);
    QVERIFY(transferLine().startsWith("exported 2 tests to " + out + "/all.csv"));
    const KeyStatsMap keyStats = s().keyStats;
    const int best = s().personalBest;
    QVERIFY(best > 0);
    const QString first = dataDir_.path(), second = home_.filePath("data-b");
    qputenv("QUILLOW_DATA_DIR", second.toLocal8Bit());
    restart();
    QCOMPARE(s().personalBest, 0);
    openHistory();
    clickNamed("importHistory");
    QTRY_VERIFY(chooserOpen());
    QCOMPARE(item("chooserPath")->property("text").toString(), out);  // where the last export went
    QCOMPARE(item("chooserAccept")->property("text").toString(), QString("import"));
    clickItem(item("chooserNameInput"));
    retype("all.csv");
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(!chooserOpen());
    QVERIFY2(transferLine().contains("CSV is for spreadsheets"), qPrintable(transferLine()));

    clickNamed("importHistory");
    QTRY_VERIFY(chooserOpen());
    clickItem(item("chooserNameInput"));
    retype(out + "/all.json");
    key(Qt::Key_Return, "\r");
    QCOMPARE(transferLine(), QString("imported 2 tests from all.json"));
    QCOMPARE(s().personalBest, best);
    QVERIFY(s().keyStats == keyStats);
    core_->readAllTests([](std::vector<StoredTest>) {});  // queued behind the import
    const std::vector<StoredTest> before = storedTests(first), after = storedTests(second);
    QCOMPARE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      QVERIFY2(after[i].result == before[i].result, qPrintable(QString("row %1").arg(i)));
      QVERIFY(before[i].recording && before[i].recording->corrections && !before[i].recording->corrections->empty());
      QVERIFY2(after[i].recording == before[i].recording, qPrintable(QString("recording %1").arg(i)));
    }
    shot("files-imported");
  }

  // The folder picker adds the folder the person is in or typed: one without sub-folders too.
  void theFolderPickerAddsTheFolderTheUserIsIn() {
    const QString root = home_.filePath("projects");
    for (const char* folder : {"leaf", "parent/one", "parent/two", "typed"}) QVERIFY(QDir().mkpath(root + "/" + folder));
    for (const char* file : {"leaf/a.py", "parent/one/b.py", "typed/c.py"}) {
      QFile f(root + "/" + file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("print(1)\n");
    }
    store().openScreen(ScreenId::CodeLab);
    store().setCodeLabTab("browse");
    QTRY_VERIFY(findItem(window_->contentItem(), "addFolder") != nullptr);
    auto roots = [this] {
      QStringList out;
      for (const ProjectEntry& p : s().projects) out << QString::fromStdString(p.rootPath);
      return out;
    };

    // Gone into by its path, Enter: a folder without sub-folders can be added.
    clickNamed("addFolder");
    QTRY_VERIFY(chooserOpen());
    QTRY_VERIFY(item("chooserPathInput")->hasActiveFocus());
    retype(root + "/leaf");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("chooserPath")->property("text").toString(), root + "/leaf");
    QCOMPARE(item("chooserList")->property("count").toInt(), 0);
    shot("files-folder-picker-leaf");
    clickNamed("chooserAccept");
    QTRY_VERIFY(!chooserOpen());
    QTRY_COMPARE(roots(), QStringList{root + "/leaf"});

    // In a folder with sub-folders, the folder itself is added, not its first sub-folder.
    clickNamed("addFolder");
    QTRY_VERIFY(chooserOpen());
    retype(root + "/parent");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("chooserList")->property("count").toInt(), 2);
    clickNamed("chooserAccept");
    QTRY_COMPARE(roots(), (QStringList{root + "/leaf", root + "/parent"}));

    // A typed path is added as typed, without going into it first.
    clickNamed("addFolder");
    QTRY_VERIFY(chooserOpen());
    retype(root + "/typed");
    clickNamed("chooserAccept");
    QTRY_COMPARE(roots(), (QStringList{root + "/leaf", root + "/parent", root + "/typed"}));
  }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
