// SPDX-License-Identifier: GPL-3.0-or-later
// The Bible section: chapters typed, parked across a restart, their history.
#include "window_fixture.hpp"

#include "models/result_table_model.hpp"

using namespace quillow;

class BibleTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // The Bible section, turned on with Ctrl+Alt+B: chapters opened from the browse tab and the
  // chapter bar, typing with a mistake, the other tabs, leaving and coming back, and a finished
  // chapter with its results and history row; Ctrl+Alt+B on the section returns to typing.
  void bibleSectionTypesChaptersAndKeepsTheirHistory() {
    const auto ctrlAltB = [&] { key(Qt::Key_B, "b", Qt::ControlModifier | Qt::AltModifier); };
    const auto shown = [&](const char* name) {
      QQuickItem* found = findItem(window_->contentItem(), name);
      return found && found->isVisible() && fullyShown(found);
    };
    // Keys 180 ms apart, about 67 wpm.
    const auto typeTimed = [&](std::size_t count) {
      for (std::size_t i = 0; i < count; ++i) {
        typeChar(s().target[s().typedLength]);
        core_->skipClock(180);
      }
    };
    store().updateSettings({{"mode", "time"}, {"bibleVisible", false}});
    QVERIFY(!findItem(window_->contentItem(), "nav-bible") || !item("nav-bible")->isVisible());
    ctrlAltB();
    QVERIFY(s().settings.bibleVisible);
    QTRY_VERIFY(shown("nav-bible"));
    click("nav-bible");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 1"));
    QCOMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().target.size(), std::size_t(4087));
    QCOMPARE(s().verseMarks.size(), std::size_t(31));
    QTRY_VERIFY(shown("bibleTypeTab") && shown("bibleCaption"));
    QCOMPARE(item("bibleCaption")->property("text").toString(), QString("Genesis 1"));
    QVERIFY(!item("previousChapter")->isEnabled());
    QVERIFY(item("nextChapter")->isEnabled());

    // From the browse tab: Genesis, chapter 2; back to chapter 1 with the chapter bar.
    click("labTab-browse");
    QTRY_VERIFY(shown("bookTile-Ge"));
    click("bookTile-Ge");
    QTRY_VERIFY(shown("chapterChip-2"));
    QCOMPARE(item("bibleBookName")->property("text").toString(), QString("Genesis"));
    click("chapterChip-2");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 2"));
    QCOMPARE(s().bibleTab, std::string("type"));
    QTRY_VERIFY(shown("previousChapter") && item("previousChapter")->isEnabled());
    click("previousChapter");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 1"));
    settle();
    // The chapter buttons and the text keep their places while the session starts, runs and
    // pauses (a pause button and the paused line appear, the percentage grows).
    const auto placeOf = [&](const char* name) { return item(name)->mapToItem(item("bibleTypeTab"), QPointF()); };
    const QPointF previousAt = placeOf("previousChapter"), nextAt = placeOf("nextChapter"), textAt = placeOf("bibleTyping");
    const auto keptPlaces = [&] {
      QCOMPARE(placeOf("previousChapter"), previousAt);
      QCOMPARE(placeOf("nextChapter"), nextAt);
      QCOMPARE(placeOf("bibleTyping"), textAt);
    };
    // The caret at verse 1 stands after the raised "1", inside the first letter's cell.
    QQuickItem* surface = findItem(item("bibleTyping"), "typingSurface");
    QRectF cell;
    QVERIFY(QMetaObject::invokeMethod(surface, "cellRect", Q_RETURN_ARG(QRectF, cell), Q_ARG(int, 0)));
    const qreal caretX = surface->property("caretX").toReal();
    QVERIFY2(caretX > cell.left() + 2 && caretX < cell.right(), qPrintable(QString("caret at %1, cell %2 to %3")
                                                                            .arg(caretX).arg(cell.left()).arg(cell.right())));

    // Typing, with a mistake put right; verse numbers are not typed.
    QTRY_VERIFY(shown("bibleTyping"));
    typeTimed(6);
    typeChar(U'#');
    QCOMPARE(s().errors, std::u32string(U"#"));
    key(Qt::Key_Backspace);
    typeTimed(60);  // into verse 2
    QCOMPARE(s().typedLength, std::size_t(66));
    QCOMPARE(s().status, Status::Running);
    QTRY_COMPARE(item("bibleProgress")->property("text").toString(), QString("2%"));
    keptPlaces();
    shot("bible-type");

    click("labTab-metrics");
    QTRY_VERIFY(shown("bibleMetricGrid"));
    QCOMPARE(item("labStatus")->property("status").toInt(), int(SessionStatus::Running));
    QCOMPARE(item("labStatus")->property("word").toString(), QString("running"));
    QCOMPARE(item("bibleMetricsChapter")->property("text").toString(),
             QString("<b>Genesis 1</b> \u00b7 31 lines (verses) \u00b7 797 words \u00b7 4,087 chars"));
    QTRY_VERIFY(shown("bibleHistoryEmpty") || shown("bibleHistoryRuns"));
    const int runsBefore = item("bibleView")->findChild<QObject*>("bibleHistory")->property("count").toInt();
    // Keys do not type on this tab.
    keyText("xyz");
    QCOMPARE(s().typedLength, std::size_t(66));
    shot("bible-metrics");
    click("labTab-browse");
    QTRY_VERIFY(shown("bookTile-Re"));
    QCOMPARE(item("bookTile-Ge")->property("current").toBool(), true);
    shot("bible-browse");

    // Away and back: the chapter is where it was left.
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Time);
    click("nav-bible");
    QTRY_COMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().modeLabel, std::string("bible Genesis 1"));
    QCOMPARE(s().typedLength, std::size_t(66));
    // Idle for 3 s: paused, with its line; a key resumes.
    core_->skipClock(3'200);
    QTRY_COMPARE(s().status, Status::Paused);
    QCOMPARE(s().bibleTab, std::string("browse"));  // the tab it was left on
    QTRY_VERIFY(shown("bibleTabs") && shown("bookTile-Ge"));  // the view has come in
    click("labTab-type");
    QTRY_COMPARE(s().bibleTab, std::string("type"));
    QTRY_VERIFY(shown("labPaused"));
    QCOMPARE(item("biblePauseResume")->property("text").toString(), QString("resume"));
    keptPlaces();
    shot("bible-type-paused");
    typeTimed(1);
    QCOMPARE(s().status, Status::Running);
    QTRY_VERIFY(!item("labPaused")->isVisible());

    // The same tabs in a second layout and at the smallest window.
    store().updateSettings({{"layout", "terminal"}, {"theme", "matrix"}});
    for (const char* tab : {"type", "metrics", "browse"}) {
      store().setBibleTab(tab);
      QTRY_VERIFY(findItem(window_->contentItem(), tab == std::string("type") ? "bibleTypeTab"
                                                   : tab == std::string("metrics") ? "bibleMetricsTab" : "bibleBrowseTab"));
      shot(QString("bible-%1-terminal").arg(tab));
    }
    resizeWindow(720, 540);
    store().setBibleTab("type");
    QTRY_VERIFY(shown("bibleRolling"));
    settle();
    // the five figures share one row in the smallest window
    for (QQuickItem* tile : item("bibleRolling")->childItems()) QCOMPARE(tile->y(), 0.0);
    shot("bible-type-narrow");
    store().setBibleTab("metrics");
    QTRY_VERIFY(shown("bibleMetricGrid"));
    QTRY_COMPARE(item("bibleMetricGrid")->property("columns").toInt(), 2);
    shot("bible-metrics-narrow");
    resizeWindow(1180, 760);
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});

    // Psalm 117 from the browse tab, typed to the end: the results in place, then the history row.
    store().setBibleTab("browse");
    QTRY_VERIFY(shown("bookTile-Ps"));
    click("bookTile-Ps");
    QTRY_VERIFY(findItem(window_->contentItem(), "chapterChip-117"));
    QTRY_VERIFY(fullyShown(item("chapterChip-117")));
    click("chapterChip-117");
    QTRY_COMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QTRY_VERIFY(shown("bibleTyping"));
    typeTimed(s().target.size());
    QCOMPARE(s().status, Status::Finished);
    QVERIFY(s().result && !s().result->invalid);
    QCOMPARE(s().screen, ScreenId::Bible);
    waitForResultsScreen();
    QVERIFY(item("bibleView")->isAncestorOf(item("resultsScreen")));
    shot("bible-results");
    store().setBibleTab("metrics");
    QTRY_VERIFY(shown("bibleHistoryRuns"));
    QObject* history = item("bibleView")->findChild<QObject*>("bibleHistory");
    QTRY_COMPARE(history->property("count").toInt(), runsBefore + 1);
    auto* table = qobject_cast<ResultTableModel*>(history->property("table").value<QObject*>());
    QVERIFY(table);
    QCOMPARE(table->row(0).cells[1], QString("Psalms 117"));
    QCOMPARE(table->row(0).cells[2], QString("33"));
    QCOMPARE(table->row(0).cells[4], QString("172"));
    QVERIFY(table->row(0).marked);
    QTRY_VERIFY(shown("bibleAllTime"));
    QCOMPARE(item("labStatus")->property("status").toInt(), int(SessionStatus::Finished));
    QCOMPARE(item("labStatus")->property("word").toString(), QString("finished"));
    shot("bible-metrics-history");
    // Ctrl+Enter opens the same chapter again from its start.
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QTRY_COMPARE(s().status, Status::Idle);
    QCOMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QCOMPARE(s().bibleTab, std::string("type"));

    // Half a verse typed, the program closed and started again: the chapter waits, parked, until
    // the section is entered.
    const auto resume = [this] {
      QFile prefs(dataDir_.filePath("prefs.json"));
      return prefs.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(prefs.readAll()).object().value("resume:bible")
                                             : QJsonValue();
    };
    const QJsonValue resumeBefore = resume();
    typeTimed(5);
    QTRY_VERIFY(resume() != resumeBefore);  // the resume saver writes 1.2 s after the last key
    restart();
    QTRY_VERIFY(s().hydrated);
    QCOMPARE(s().screen, ScreenId::Typing);
    QVERIFY(s().settings.bibleVisible);
    QTRY_VERIFY(shown("nav-bible"));
    click("nav-bible");
    QTRY_COMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QCOMPARE(s().typedLength, std::size_t(5));
    QCOMPARE(s().verseMarks.size(), std::size_t(2));

    // Hiding the section while it is shown leads back to typing.
    ctrlAltB();
    QVERIFY(!s().settings.bibleVisible);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Quotes);  // the parked test of the start, a saved Bible mode starts as quotes
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(BibleTest)
#include "bible_test.moc"
