// SPDX-License-Identifier: GPL-3.0-or-later
// The progress screen over more than a year of stored tests.
#include "window_fixture.hpp"

#include "results_database.hpp"

using namespace quillow;

class ProgressTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // With no stored tests the screen says so in the middle of the room under its header.
  void anEmptyProgressSaysSoCentred() {
    click("nav-progress");
    QTRY_VERIFY(findItem(window_->contentItem(), "progressEmpty") != nullptr);
    settle();
    QVERIFY(item("progressEmpty")->isVisible());
    QVERIFY(offCentreUnder(item("progressEmpty"), item("screenHeader")) <= 12);
    shot("progress-empty");
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QTRY_VERIFY(!findItem(window_->contentItem(), "progressView"));  // the view that left is gone
  }

  // The progress over more than a year of stored tests with gaps and streaks: tiles, the year
  // grid with its tooltips and choice of a day, the month calendar paged to a day without tests,
  // the cards side by side in a wide window and stacked in a narrow one.
  void progressShowsStreaksTheYearAndAChosenDay() {
    const QDate today = this->today();
    std::map<int, int> rowsOnDayAgo{{0, 3}, {1, 1}, {2, 2}, {3, 6}, {4, 10}, {5, 4}, {6, 2}};  // this week's streak
    for (int ago = 90; ago <= 101; ++ago) rowsOnDayAgo[ago] = ago == 95 ? 11 : 2;         // the longest streak
    for (int ago = 110; ago <= 395; ago += 5) rowsOnDayAgo[ago] = 1 + ago / 5 % 8;          // now and then
    const char* modes[][3] = {{"words", "words 25", "english"}, {"time", "time 30", "english"},
                              {"quotes", "quote medium", "english"}, {"code", "code rust", "rust"},
                              {"bible", "bible John 3", "bible"}, {"source", "source main.py", "python"},
                              {"custom", "custom", "custom code"}};
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      db.clearResults();
      int n = 0;
      for (const auto& [ago, count] : rowsOnDayAgo) {
        for (int i = 0; i < count; ++i, ++n) {
          const auto& mode = modes[(ago + i) % 7];
          TestResult r;
          r.timestamp = QDateTime(today.addDays(-ago), QTime(8 + i, 15)).toMSecsSinceEpoch();
          r.mode = mode[0];
          r.modeLabel = mode[1];
          r.language = mode[2];
          r.wpm = 45 + (n * 7) % 40;
          r.accuracy = 88 + n % 12;
          r.consistency = 70 + n % 25;
          r.durationMs = 30000 + (n % 5) * 15000;
          r.invalid = n % 13 == 0;
          db.addResult(r);
        }
      }
      db.flush();
    }
    click("nav-progress");
    QTRY_VERIFY(viewShown("progressView"));
    QObject* overview = item("progressView")->findChild<QObject*>("progressOverview");
    QTRY_VERIFY(overview && !overview->property("loading").toBool());
    QTRY_VERIFY(findItem(window_->contentItem(), "activityGrid") != nullptr);
    QVERIFY(!item("progressEmpty")->isVisible());
    QStringList tiles;
    for (QQuickItem* tile : item("progressTiles")->childItems())
      if (QQuickItem* value = findItem(tile, "statValue")) tiles << value->property("text").toString();
    QCOMPARE(tiles.mid(0, 3), (QStringList{QString::number(rowsOnDayAgo.size()), "7d", "12d"}));
    QVERIFY(item("progressNote")->property("text").toString().startsWith("most-typed source <b>"));

    // Today's cell and the busiest day of the week in the grid; the selection starts on today.
    auto* grid = item("activityGrid");
    const int todayCell = grid->property("todayCell").toInt();
    const QList<int> levels = grid->property("levels").value<QList<int>>();
    QCOMPARE(levels.at(todayCell), 2);
    QCOMPARE(levels.at(todayCell - 4), 4);
    QCOMPARE(grid->property("selectedCell").toInt(), todayCell);
    QCOMPARE(item("dayHeading")->property("text").toString(), QLocale().toString(today, QLocale::LongFormat));
    QTRY_COMPARE(grid->property("enterMs").toReal(), grid->property("enterEndMs").toReal());
    shot("progress");

    // Hovering a past cell shows its tooltip; clicking it chooses its day.
    auto centreOf = [&](int cell) {
      QRectF rect;
      QMetaObject::invokeMethod(grid, "cellRect", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, cell));
      return grid->mapToScene(rect.center()).toPoint();
    };
    scrollIntoView(grid);
    const int busy = todayCell - 4;
    hoverAt(grid, centreOf(busy));
    QTRY_COMPARE(grid->property("hoveredCell").toInt(), busy);
    QQuickItem* tip = findItem(item("activityTip"), "cellTip");
    QTRY_VERIFY(tip->isVisible());
    const QString busyDate = QLocale().toString(today.addDays(-4), QLocale::LongFormat);
    const QString tipText = tip->property("text").toString();
    QVERIFY2(tipText.startsWith(busyDate + " \u2014 10 exercises \u00b7 best "), qPrintable(tipText));
    shot("progress-grid-tooltip");
    clickAt(grid, centreOf(busy));
    QTRY_COMPARE(grid->property("selectedCell").toInt(), busy);
    QCOMPARE(item("dayHeading")->property("text").toString(), busyDate);
    QCOMPARE(overview->property("dayCount").toInt(), 10);
    auto* sessions = findItem(item("daySessions"), "resultTableList");
    QCOMPARE(sessions->property("count").toInt(), 10);
    QVERIFY(sessions->height() <= 221);
    scrollIntoView(item("daySessions"));
    shot("progress-chosen-day");
    // A future cell (any after today this week) cannot be chosen.
    if (todayCell % 7 < 6) {
      scrollIntoView(grid);
      clickAt(grid, centreOf(todayCell + 1));
      settle();
      QCOMPARE(grid->property("selectedCell").toInt(), busy);
    }

    // Next month: every day is empty; choosing one says so.
    const QString thisMonth = item("monthTitle")->property("text").toString();
    QCOMPARE(thisMonth, QLocale::c().toString(today, "MMM yyyy"));
    click("nextMonth");
    QCOMPARE(item("monthTitle")->property("text").toString(), QLocale::c().toString(today.addMonths(1), "MMM yyyy"));
    // The new month's days are laid out and come in one after another.
    QTRY_VERIFY(findItem(item("monthCard"), "monthDay15") && item("monthDay15")->position() != QPointF());
    settle();
    click("monthDay15");
    const QDate fifteenth(today.addMonths(1).year(), today.addMonths(1).month(), 15);
    QTRY_VERIFY(item("dayEmpty")->isVisible());
    QCOMPARE(item("dayEmpty")->property("text").toString(),
             "No sessions on " + QLocale().toString(fifteenth, QLocale::LongFormat) + ".");
    QQuickItem* fifteenthCell = item("monthDay15");
    hoverAt(fifteenthCell, fifteenthCell->mapToScene(fifteenthCell->boundingRect().center()).toPoint());
    QTRY_COMPARE(findItem(item("monthTip"), "cellTip")->property("text").toString(), QString("no activity"));
    QCOMPARE(grid->property("hoveredCell").toInt(), -1);  // the pointer left the grid
    shot("progress-next-month");
    click("previousMonth");
    click("previousMonth");
    QCOMPARE(item("monthTitle")->property("text").toString(), QLocale::c().toString(today.addMonths(-1), "MMM yyyy"));

    // Wide: month and day side by side; narrow: stacked, and the grid scrolls sideways.
    QCOMPARE(item("monthCard")->y(), item("dayDetail")->y());
    store().updateSettings({{"layout", "terminal"}});
    shot("progress-terminal");
    // Terminal at 1280: the eight tiles in one row, the year in the middle of its card, and the
    // day's card ending with the month's.
    resizeWindow(1280, 800);
    for (QQuickItem* tile : item("progressTiles")->childItems())
      QCOMPARE(tile->y(), item("progressTiles")->childItems().constFirst()->y());
    QQuickItem* year = item("activityBlock");
    const QRectF yearBox = year->mapRectToItem(item("activityCard"), QRectF(0, 0, year->width(), year->height()));
    QVERIFY(std::abs(yearBox.left() - (item("activityCard")->width() - yearBox.right())) <= 1);
    const auto bottomOf = [](QQuickItem* i) { return i->y() + i->height(); };
    QCOMPARE(bottomOf(item("dayDetail")), bottomOf(item("monthCard")));
    shot("progress-terminal-1280");
    resizeWindow(1180, 760);
    store().updateSettings({{"layout", "soft"}});
    QTest::mouseMove(window_, QPoint(4, 4));  // away from the cells
    resizeWindow(720, 540);
    QTRY_VERIFY(item("dayDetail")->y() > item("monthCard")->y());
    // The grid, wider than the card, scrolls sideways and opens on its latest weeks.
    auto* scroller = item("activityScroller");
    const qreal hidden = scroller->property("contentWidth").toReal() - scroller->width();
    QVERIFY(hidden > 0);
    QTRY_COMPARE(scroller->property("contentX").toReal(), hidden);
    const qreal todayX = scroller->mapFromScene(centreOf(todayCell)).x();
    QVERIFY(todayX > 0 && todayX < scroller->width());
    shot("progress-minimum-size");
    scrollIntoView(item("dayDetail"));
    shot("progress-minimum-size-stacked");
    resizeWindow(1180, 760);

    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(ProgressTest)
#include "progress_test.moc"
