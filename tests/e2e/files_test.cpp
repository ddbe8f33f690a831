// Files in and out through the real window's in-app dialogs, driven by keys and clicks: an export
// typed and saved with Enter, the type chosen deciding the format, a file replaced only once
// confirmed, a round trip into an empty data folder row by row, and the folder picker.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <future>

#include "core_services.hpp"
#include "formats/data_export.hpp"
#include "quillow_app.hpp"
#include "results_database.hpp"

using namespace quillow;

class FilesTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;  // the home folder the dialogs start in; it has no Documents folder
  QString dataDir_;
  std::unique_ptr<QuillowApp> app_;
  QQuickWindow* window_ = nullptr;

  CoreServices& core() { return app_->core(); }
  const StoreState& s() { return core().state(); }

  void start(const QString& dataDir) {
    app_.reset();
    dataDir_ = dataDir;
    app_ = std::make_unique<QuillowApp>(dataDir);
    QCOMPARE(app_->start(), QuillowApp::Start::Running);
    window_ = app_->window();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QTRY_VERIFY(s().hydrated);
  }
  void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QCoreApplication::sendEvent(window_, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QCoreApplication::sendEvent(window_, &release);
  }
  void keyText(const QString& text) {
    for (QChar c : text) key(c == ' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
  }
  // Replaces what the focused field holds with `text`, as a person selects all and types.
  void retype(const QString& text) {
    key(Qt::Key_A, {}, Qt::ControlModifier);
    keyText(text);
  }
  static QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
      if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
  }
  QQuickItem* item(const QString& name) {
    QQuickItem* found = findItem(window_->contentItem(), name);
    if (!found) qFatal("no item named %s", qPrintable(name));
    return found;
  }
  // The item a press at `scenePos` reaches: the topmost (in paint order) that takes the left button.
  static QQuickItem* receiverAt(QQuickItem* root, const QPointF& scenePos) {
    QList<QQuickItem*> kids = root->childItems();
    std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (!(*it)->isVisible() || (*it)->opacity() <= 0) continue;
      if (QQuickItem* found = receiverAt(*it, scenePos)) return found;
    }
    // A text takes a press only on a link, and the texts here show none.
    const bool takes = root->acceptedMouseButtons() & Qt::LeftButton && !root->inherits("QQuickText");
    return takes && root->contains(root->mapFromScene(scenePos)) ? root : nullptr;
  }
  // Clicks the middle of `target` after checking that it is what a press there reaches.
  void clickItem(QQuickItem* target) {
    QTRY_VERIFY(target->isVisible() && target->isEnabled());
    QTRY_VERIFY(target->opacity() > 0.99);
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    const auto reaches = [&] {
      QQuickItem* under = receiverAt(window_->contentItem(), centre);
      return under && (under == target || target->isAncestorOf(under));
    };
    const bool reached = QTest::qWaitFor(reaches, 15'000);  // an entrance or a closing dialog may still cover it
    QQuickItem* under = receiverAt(window_->contentItem(), centre);
    QVERIFY2(reached,
             qPrintable(QString("%1 is covered by %2 (%3)")
                            .arg(target->objectName(), under ? under->objectName() : "nothing",
                                 under ? under->metaObject()->className() : "")));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre.toPoint());
  }
  void click(const QString& name) { clickItem(item(name)); }
  // The shown button of a confirmation that reads `label`.
  static QQuickItem* buttonLabelled(QQuickItem* root, const QString& label) {
    const bool match = root->isVisible() && root->inherits("QQuickAbstractButton") && root->property("text") == label;
    QQuickItem* found = match ? root : nullptr;
    for (int i = 0; !found && i < root->childItems().size(); ++i) found = buttonLabelled(root->childItems()[i], label);
    return found;
  }
  void clickButtonLabelled(const QString& label) {
    QTRY_VERIFY(buttonLabelled(window_->contentItem(), label) != nullptr);
    clickItem(buttonLabelled(window_->contentItem(), label));
  }
  void shot(const QString& name) {
    QTest::qWait(400);
    const QString folder = qEnvironmentVariable("QUILLOW_SCREENSHOT_DIR", QUILLOW_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    QVERIFY(window_->grabWindow().save(QDir(folder).filePath(name + ".png")));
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
    core().store().openScreen(ScreenId::Typing);
    core().store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    core().store().newTest();
    for (int i = 0; i < 3; ++i) keyText(QString::fromUcs4(&s().target[s().typedLength], 1));
    keyText("#");
    key(Qt::Key_Backspace, "\b");
    for (int i = 0; i < 400 && s().status != Status::Finished; ++i)
      keyText(QString::fromUcs4(&s().target[s().typedLength], 1));
    QCOMPARE(int(s().status), int(Status::Finished));
  }
  void openHistory() {
    core().store().openScreen(ScreenId::History);
    QTRY_VERIFY(findItem(window_->contentItem(), "historyView") != nullptr);
    QTRY_VERIFY(item("historyView")->opacity() > 0.99);
  }
  // Opens the export dialog from its button and types where and under which name to save.
  void exportThroughTheDialog(const QString& folder, const QString& name, int type) {
    click("exportHistory");
    QTRY_VERIFY(chooserOpen());
    QTRY_VERIFY(item("chooserNameInput")->hasActiveFocus());
    if (type >= 0) {
      click("chooserFilter-" + QString::number(type));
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
    qputenv("QUILLOW_STATE_DIR", home_.filePath("state").toLocal8Bit());
    qputenv("QUILLOW_INSTANCE_NAME", "quillow-files-e2e-" + QByteArray::number(QCoreApplication::applicationPid()));
    qputenv("QUILLOW_REDUCED_MOTION", "1");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("XDG_CURRENT_DESKTOP");
    QuillowApp::setIdentity();
    QDir().mkpath(home_.filePath("data-a"));
    start(home_.filePath("data-a"));
  }
  void cleanupTestCase() { app_.reset(); }

  // Typed into the in-app dialog and saved with Enter, the export is on disk under the name typed,
  // in the form of the type chosen; an existing file is replaced only once confirmed; leaving the
  // dialog says nothing was written.
  void anExportTypedIntoTheDialogIsSavedWithEnter() {
    typeATest();
    openHistory();
    QTRY_VERIFY(item("exportHistory")->isVisible());

    // It opens in the home folder (there is no Documents folder here), offering a dated name.
    click("exportHistory");
    QTRY_VERIFY(chooserOpen());
    QCOMPARE(item("chooserPath")->property("text").toString(), QDir::cleanPath(home_.path()));
    QVERIFY(item("chooserNameInput")->property("text").toString().startsWith("quillow-"));
    QVERIFY(item("chooserNameInput")->property("text").toString().endsWith(".json"));
    QCOMPARE(item("chooserAccept")->property("text").toString(), QString("save"));
    shot("files-export-dialog");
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
    core().store().mergeImported({}, {}, 73);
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
    const QString first = dataDir_;

    start(home_.filePath("data-b"));
    QCOMPARE(s().personalBest, 0);
    openHistory();
    click("importHistory");
    QTRY_VERIFY(chooserOpen());
    QCOMPARE(item("chooserPath")->property("text").toString(), out);  // where the last export went
    QCOMPARE(item("chooserAccept")->property("text").toString(), QString("import"));
    clickItem(item("chooserNameInput"));
    retype("all.csv");
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(!chooserOpen());
    QVERIFY2(transferLine().contains("CSV is for spreadsheets"), qPrintable(transferLine()));

    click("importHistory");
    QTRY_VERIFY(chooserOpen());
    clickItem(item("chooserNameInput"));
    retype(out + "/all.json");
    key(Qt::Key_Return, "\r");
    QCOMPARE(transferLine(), QString("imported 2 tests from all.json"));
    QCOMPARE(s().personalBest, best);
    QVERIFY(s().keyStats == keyStats);
    core().readAllTests([](std::vector<StoredTest>) {});  // queued behind the import
    const std::vector<StoredTest> before = storedTests(first), after = storedTests(dataDir_);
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
    core().store().openScreen(ScreenId::Source);
    core().store().setSourceTab("browse");
    QTRY_VERIFY(findItem(window_->contentItem(), "addFolder") != nullptr);
    auto roots = [this] {
      QStringList out;
      for (const ProjectEntry& p : s().projects) out << QString::fromStdString(p.rootPath);
      return out;
    };

    // Gone into by its path, Enter: a folder without sub-folders can be added.
    click("addFolder");
    QTRY_VERIFY(chooserOpen());
    QTRY_VERIFY(item("chooserPathInput")->hasActiveFocus());
    retype(root + "/leaf");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("chooserPath")->property("text").toString(), root + "/leaf");
    QCOMPARE(item("chooserList")->property("count").toInt(), 0);
    shot("files-folder-picker-leaf");
    click("chooserAccept");
    QTRY_VERIFY(!chooserOpen());
    QTRY_COMPARE(roots(), QStringList{root + "/leaf"});

    // In a folder with sub-folders, the folder itself is added, not its first sub-folder.
    click("addFolder");
    QTRY_VERIFY(chooserOpen());
    retype(root + "/parent");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("chooserList")->property("count").toInt(), 2);
    click("chooserAccept");
    QTRY_COMPARE(roots(), (QStringList{root + "/leaf", root + "/parent"}));

    // A typed path is added as typed, without going into it first.
    click("addFolder");
    QTRY_VERIFY(chooserOpen());
    retype(root + "/typed");
    click("chooserAccept");
    QTRY_COMPARE(roots(), (QStringList{root + "/leaf", root + "/parent", root + "/typed"}));
  }
};

QTEST_MAIN(FilesTest)
#include "files_test.moc"
