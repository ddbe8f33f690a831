// SPDX-License-Identifier: GPL-3.0-or-later
// Lists, grids and trees from the keyboard: each one Tab stop that arrows move through, and the
// main action of each screen reached that way (a past test, a drill, a lesson, a file, a chapter).
#include "keyboard_fixture.hpp"

using namespace quillow;
using testing::accessibleName;

class ArrowsTest : public testing::KeyboardFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // History from the keyboard: "clear history" asks, Tab reaches "No" and Enter answers it;
  // the table is one Tab stop whose rows Down moves through, and Enter opens the past test.
  void historyByKeyboard() {
    seedResults(3);
    openScreen(ScreenId::History);
    QObject* overview = item("historyView")->findChild<QObject*>("historyOverview");
    QTRY_COMPARE(overview->property("count").toInt(), 3);
    settle();
    QVERIFY(tabTo(item("clearHistory")));
    key(Qt::Key_Return, "\r");
    QObject* confirm = item("historyView")->findChild<QObject*>("confirmClear");
    QTRY_VERIFY(confirm && confirm->property("visible").toBool());
    bool onNo = false;
    for (int i = 0; i < 6 && !onNo; ++i) {
      onNo = focused() && focused()->inherits("QQuickAbstractButton") && focused()->property("text") == "No";
      if (!onNo) tab();
    }
    QVERIFY(onNo);
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(!confirm->property("visible").toBool());
    waitForDatabase();
    QCOMPARE(overview->property("count").toInt(), 3);

    sink()->forceActiveFocus();
    QQuickItem* list = findItem(item("historyTable"), "resultTableList");
    QVERIFY(tabTo(list));
    key(Qt::Key_Down);
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().status, Status::Finished);
    QVERIFY(s().result.has_value());
    QCOMPARE(s().result->wpm, 41.0);  // newest first: the second row is the middle test
  }

  // Grids and lists are one Tab stop each and move by arrows: heatmap keys, the lesson list,
  // the month calendar, the year grid.
  void gridsAndListsMoveByArrows() {
    seedResults(3);
    openScreen(ScreenId::Analysis);
    QVERIFY(tabTo(item("heatKey-1")));
    key(Qt::Key_Down);
    QCOMPARE(focused(), item("heatKey-q"));
    key(Qt::Key_Right);
    QCOMPARE(focused(), item("heatKey-w"));
    key(Qt::Key_Down);
    QCOMPARE(focused(), item("heatKey-s"));
    key(Qt::Key_Space, " ");
    QTRY_VERIFY(item("heatKey-s")->property("selected").toBool());
    sink()->forceActiveFocus();
    QVERIFY(tabTo(item("heatKey-s")));  // Tab comes back to the key last focused
    // The drill on the picked key starts from the keyboard too.
    QVERIFY(tabToName("start drill (s)"));
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Adaptive);

    openScreen(ScreenId::Practice);
    QObject* practice = item("practiceView")->findChild<QObject*>("practiceOverview");
    QVERIFY(practice);
    const int lesson = practice->property("lesson").toInt();
    key(Qt::Key_Tab, "\t", Qt::ControlModifier);
    QQuickItem* rail = item("lessonRail");
    QVERIFY(tabTo(rail));
    key(Qt::Key_Down);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(practice->property("lesson").toInt(), lesson + 1);

    openScreen(ScreenId::Progress);
    QQuickItem* day1 = item("monthDay1");
    QVERIFY(tabTo(day1));
    key(Qt::Key_Right);
    QCOMPARE(focused(), item("monthDay2"));
    key(Qt::Key_Down);
    QCOMPARE(focused(), item("monthDay9"));
    const QString month = item("monthTitle")->property("text").toString();
    key(Qt::Key_PageDown);
    QTRY_VERIFY(item("monthTitle")->property("text").toString() != month);
    QCOMPARE(focused()->objectName(), QString("monthDay9"));
    QVERIFY(accessibleName(focused()).startsWith("9 "));
    key(Qt::Key_PageUp);
    QTRY_COMPARE(item("monthTitle")->property("text").toString(), month);

    QQuickItem* grid = item("activityGrid");
    sink()->forceActiveFocus();
    QVERIFY(tabTo(grid));
    const int cell = grid->property("hoveredCell").toInt();
    QVERIFY(cell >= 0);
    key(Qt::Key_Up);
    QCOMPARE(grid->property("hoveredCell").toInt(), cell - 1);
    QVERIFY(accessibleName(grid).startsWith("year of activity: "));
  }

  // The code lab's tree: Right opens a folder, Left closes it, Enter opens a file; the Bible's
  // books and chapters: Enter on a book shows its chapters, Enter on a chapter opens it.
  void treeAndBooksByKeyboard() {
    QTemporaryDir project;
    QVERIFY(project.isValid());
    QDir().mkpath(project.filePath("src"));
    QFile file(project.filePath("src/main.c"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("int main(void) {\n    return 0;\n}\n");
    file.close();
    openScreen(ScreenId::CodeLab);
    store().addProject(project.path().toStdString());
    QTRY_COMPARE(s().projects.size(), std::size_t(1));
    store().setCodeLabTab("browse");
    settle();
    QQuickItem* tree = item("projectTree");
    sink()->forceActiveFocus();
    QVERIFY(tabTo(tree));
    key(Qt::Key_Right);
    QTRY_VERIFY(findItem(window_->contentItem(), "folder-src") != nullptr);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.c") != nullptr);
    key(Qt::Key_Down);
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(s().currentSource.has_value());
    QCOMPARE(s().currentSource->rel, std::string("src/main.c"));

    key(Qt::Key_B, "b", Qt::ControlModifier | Qt::AltModifier);
    QTRY_VERIFY(s().settings.bibleVisible);
    openScreen(ScreenId::Bible);
    store().setBibleTab("browse");
    settle();
    QQuickItem* genesis = item("bookTile-Ge");
    QVERIFY(tabTo(genesis));
    key(Qt::Key_Right);
    QQuickItem* exodus = focused();
    QCOMPARE(exodus->objectName(), QString("bookTile-Ex"));
    key(Qt::Key_Return, "\r");
    QTRY_VERIFY(findItem(window_->contentItem(), "chapterChip-2") != nullptr);
    QTRY_COMPARE(focused(), item("chapterChip-1"));
    key(Qt::Key_Right);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().bibleTab, std::string("type"));
    QTRY_VERIFY(item("bibleCaption")->property("text").toString().contains("2"));
    key(Qt::Key_B, "b", Qt::ControlModifier | Qt::AltModifier);
    QTRY_VERIFY(!s().settings.bibleVisible);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(ArrowsTest)
#include "arrows_test.moc"
