// SPDX-License-Identifier: GPL-3.0-or-later
// The results screen and its replay: the change from typing, the figures of a timed test,
// playback and seeking on the program's clock, invalid tests, attempts and favourites.
#include "window_fixture.hpp"

#include "items/timeline_chart_layer.hpp"
#include "text/unicode.hpp"

using namespace quillow;

// Drives one running program through a chain of finished tests and compares what the window shows
// with the store's state. Keys reach the window as events, and the fixture's pass() moves the
// program's clock, so a timed test needs no real waiting. Qt Test runs the slots in declaration
// order, and the order matters: the timed test leaves the finished result that the key, replay,
// seeking and layout slots read, until Enter restarts its text. The last two slots set up texts of
// their own.
class ResultsTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  void theTypingScreenLeavesBeforeTheResultsEnter() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    settle();
    QQuickItem* root = window_->contentItem();
    // Stops one character short, because typeAtPace moves the clock on after every key and the
    // finishing key has to be followed directly by the checks.
    typeAtPace(s().target.size() - s().typedLength - 1, 45);
    typeChar(s().target.back());  // the finishing key
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    // The key press only starts the change: the old screen is still there while it leaves.
    QVERIFY(findItem(root, "typingSurface") != nullptr);
    // Checked without a retry: a waiting check would run the event loop and let the screens
    // change.
    QVERIFY(findItem(root, "resultsScreen") == nullptr);
    waitForResultsScreen();
    QVERIFY(findItem(root, "typingSurface") == nullptr);
    key(Qt::Key_Return, "\r", Qt::ControlModifier);  // next test
    QTRY_VERIFY(findItem(root, "typingSurface") != nullptr);
  }

  void resultsShowTheFiguresOfATimedTestWithMistakes() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 15}, {"layout", "soft"}, {"theme", "aurora"}});
    // A person at about 70 wpm who slips every 15th key and fixes it.
    for (int i = 0; s().status != Status::Finished && i < 2000; ++i) {
      // Fifteen rounds take 16 steps of 70 ms, as the slip costs two, so 1120 ms leave 14 correct
      // characters. The 15 s are up after about 200 rounds; the limit of 2000 only keeps a test
      // that never finishes from looping forever.
      if (i % 15 == 14) {
        typeChar(U'#');
        pass(70);
        key(Qt::Key_Backspace, "\b");
      } else {
        typeChar(s().target[s().typedLength]);
      }
      pass(70);
    }
    QTRY_COMPARE(QString(statusName(s().status)), QString("finished"));
    // The expected figures come from the stored result, so this slot checks how they are shown,
    // not how they are calculated.
    const TestResult result = *s().result;
    QVERIFY(!result.invalid);
    QVERIFY(s().backspaces() > 0);
    waitForResultsScreen();
    QTRY_COMPARE(figure("figure-wpm"), QString::number(result.wpm));  // once the count-up has ended
    QCOMPARE(figure("figure-acc"), QString::number(result.accuracy) + "%");
    QCOMPARE(figure("figure-time"), "15s");
    QCOMPARE(figure("figure-chars"), QString("%1/%2").arg(result.chars.correct).arg(result.chars.incorrect));
    // Only the leading sign is checked, not the number behind it.
    QVERIFY2(figure("figure-lost").startsWith(QString::fromUtf8("\u2248")), qPrintable(figure("figure-lost")));
    QCOMPARE(item("resultTag")->property("text").toString(), QString::fromUtf8("time 15 \u00b7 english \u00b7 valid"));
    QVERIFY(!item("invalidLine")->isVisible());
    // item() aborts the run when a name is missing, so the table and the favourite button must
    // exist here and merely be hidden.
    QVERIFY(!item("attemptsTable")->isVisible());
    QVERIFY(!item("actionFavorite")->isVisible());
    shot("results-soft-aurora");
  }

  void keysOtherThanEnterDoNothingOnTheResults() {
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    const std::size_t keys = s().keystrokes.size();
    typeChar(U'a');
    key(Qt::Key_Backspace, "\b");
    QCOMPARE(s().keystrokes.size(), keys);
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
  }

  // The replay stands at the end; play runs from the start at 2x and moves only the playhead.
  void replayPlaysBackAtTheChosenSpeedWithoutRepaintingTheChart() {
    const std::size_t keys = s().keystrokes.size();
    QObject* engine = item("replayPlayer")->property("engine").value<QObject*>();
    QVERIFY(engine);
    // The position counts replayed keystrokes, so the end equals the size of the recording.
    QCOMPARE(engine->property("position").toInt(), int(keys));
    auto* axes = qobject_cast<TimelineChartLayer*>(item("chartAxes"));
    auto* series = qobject_cast<TimelineChartLayer*>(item("chartSeriesLayer"));
    QVERIFY(axes && series);
    auto paintCount = [axes, series] { return axes->paintCount() + series->paintCount(); };
    const int paints = paintCount();
    // Without this, a chart that was never painted would pass the later comparison as 0 equal to
    // 0.
    QVERIFY(paints > 0);
    click("replaySpeed-2");
    click("replayPlay");
    QVERIFY(engine->property("playing").toBool());
    // Attached after the click on play, so a jump back to the start made by the click itself is
    // not counted.
    QSignalSpy moved(engine, SIGNAL(positionChanged()));
    pass(3000);  // 6 s of the test at 2x, on the clock the replay reads
    QTRY_VERIFY(moved.count() > 0);  // the first frame since
    const int mid = engine->property("position").toInt();
    QVERIFY2(mid > 0 && mid < int(keys), qPrintable(QString::number(mid)));
    const double elapsed = engine->property("elapsedMs").toDouble();
    // 3000 ms at 2x give 6000 ms, with 2000 ms of room either way for real frames. Playback at 1x
    // would stand near 3000 and fail.
    QVERIFY2(elapsed > 4000 && elapsed < 8000, qPrintable(QString::number(elapsed)));
    QTRY_VERIFY(item("playhead")->opacity() > 0.5);  // it fades in while playing
    shot("results-replay-2x");
    QCOMPARE(paintCount(), paints);  // playing never repainted the chart
    // The stage shows the text as it stood: replayed characters marked, the rest untouched.
    auto* stage = item("replayStage");
    // Read again, because playback went on while the screenshot was taken.
    const int now = engine->property("position").toInt();
    QString markAfter;
    // The last replayed keystroke is number now - 1. If it typed cell 40, cell 45 is still ahead
    // and must carry no mark.
    QMetaObject::invokeMethod(stage, "markOf", Q_RETURN_ARG(QString, markAfter),
                              Q_ARG(int, int(s().keystrokes[std::size_t(now) - 1].index) + 5));
    QCOMPARE(markAfter, QString());
    QMetaObject::invokeMethod(stage, "markOf", Q_RETURN_ARG(QString, markAfter), Q_ARG(int, 0));
    QCOMPARE(markAfter, QString("correct"));
  }

  void seekingStopsPlaybackWhereChosen() {
    const std::size_t keys = s().keystrokes.size();
    QObject* engine = item("replayPlayer")->property("engine").value<QObject*>();
    auto* slider = item("seekSlider");
    scrollIntoView(slider);
    // The track is taken to begin 7 pixels in from either end: a slider 414 wide has 400 of
    // travel, and its quarter lies at 7 + 100 = 107.
    clickAt(slider, QPointF(7 + (slider->width() - 14) / 4, slider->height() / 2));
    QVERIFY(!engine->property("playing").toBool());
    // One keystroke of tolerance covers the click's rounding to a whole pixel and the integer
    // division.
    QVERIFY(qAbs(engine->property("position").toInt() - int(keys) / 4) <= 1);
  }

  void resultsFitTheSmallestWindowAndEveryLayout() {
    resizeWindow(720, 540);
    QTRY_COMPARE(item("resultsScreen")->width(), item("screenScroller")->width() - 10);
    shot("results-minimum-size");
    // Restores the starting size, as the later slots share this window.
    resizeWindow(1180, 760);
    store().updateSettings({{"layout", "terminal"}, {"theme", "matrix"}});
    shot("results-terminal-matrix");
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
  }

  void enterRepeatsTheFinishedText() {
    // A copy, since the comparison below needs the text from before the restart.
    const std::u32string text = s().target;
    key(Qt::Key_Return, "\r");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    QCOMPARE(s().target, text);
  }

  void tooShortATestIsShownAsInvalid() {
    store().updateSettings({{"mode", "custom"}, {"customText", "a quick one"}, {"customIsCode", false}});
    typeTarget(s().target.size());  // well under two seconds
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(s().result->invalid);
    waitForResultsScreen();
    QVERIFY(item("invalidLine")->isVisible());
    QCOMPARE(item("invalidLine")->property("text").toString(),
             QString::fromUtf8("test too short / inconsistent \u2014 not counted toward stats"));
    QVERIFY(item("resultTag")->property("text").toString().contains(QString::fromUtf8(" \u00b7 invalid")));
    // Uses findItem because the figure must be absent, which item() would treat as fatal.
    QCOMPARE(findItem(window_->contentItem(), "figure-lost"), nullptr);  // no lost-time figure
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
  }

  void attemptsAndFavouritesOnOneQuote() {
    store().updateSettings({{"mode", "quotes"}, {"quoteLength", "short"}});
    const std::u32string text = s().target;
    for (int attempt = 0; attempt < 2; ++attempt) {
      typeAtPace(text.size(), 20);
      QCOMPARE(QString(statusName(s().status)), QString("finished"));
      // Only the first attempt is followed by a repeat; the second stays finished so that its
      // results screen can enter.
      if (attempt == 0) key(Qt::Key_Return, "\r", Qt::AltModifier);  // repeat
    }
    waitForResultsScreen();
    QVERIFY(item("attemptsTable")->isVisible());
    QCOMPARE(item("attemptsTitle")->property("text").toString(), QString::fromUtf8("this text \u00b7 2 attempts"));
    QVERIFY(item("resultTag")->property("text").toString().endsWith(QString::fromUtf8(" \u00b7 repeated")));
    QVERIFY(item("actionFavorite")->isVisible());
    // Copied before the click, so the second click can be checked to bring back the whole list,
    // order included.
    const auto before = s().favorites;
    click("actionFavorite");
    QCOMPARE(s().favorites.size(), before.size() + 1);
    QCOMPARE(s().favorites.back().text, toUtf8(text));
    shot("results-quote-attempts");
    QCOMPARE(item("actionFavorite")->property("text").toString(), QString("favorited"));
    click("actionFavorite");
    QCOMPARE(s().favorites, before);
    click("actionNext");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    // Moving on to another text also empties the list of session results.
    QVERIFY(s().sessionResults.empty());
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(ResultsTest)
#include "results_test.moc"
