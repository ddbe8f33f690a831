// SPDX-License-Identifier: GPL-3.0-or-later
// The practice screen: the course's lesson kept, passed with easy goals, the automatic next text.
#include "window_fixture.hpp"

using namespace quillow;

namespace {

// Seven keys typed often enough to rank, each less accurate than the next, so the problem keys
// are six whatever the lessons' random texts add.
QJsonObject sevenRankedKeys() {
  QJsonObject keys;
  const QString chars = "qwertyu";
  for (int i = 0; i < chars.size(); ++i)
    keys[chars[i]] = QJsonObject{{"char", QString(chars[i])}, {"hits", 30}, {"misses", 12 - i},
                                 {"totalTimeMs", 7500}, {"samples", 30}};
  return keys;
}

}  // namespace

class PracticeTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram({{"keyStats", sevenRankedKeys()}}); }

  // A lesson left half typed, with a pending error, waits behind a timed test and comes back
  // where it was; easy goals make the next run pass, and 2.2 s after it a new text starts.
  void practiceKeepsItsLessonAndPassesWithEasyGoals() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}, {"practiceWpmGoal", 40}, {"practiceAccGoal", 95}});
    click("nav-practice");
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    QCOMPARE(s().settings.mode, Mode::Practice);
    QObject* overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    QVERIFY(overview);
    QTRY_VERIFY(findItem(window_->contentItem(), "lesson-9") && fullyShown(item("lesson-9")));
    click("lesson-4");
    QCOMPARE(s().modeLabel, std::string("practice L4 keys"));
    QCOMPARE(item("lessonTitle")->property("text").toString(), QString("Home keys \u00b7 A ;"));
    QCOMPARE(item("practiceLineText")->property("text").toString(),
             QString("type the text \u2014 the next key is highlighted on the keyboard below"));
    QCOMPARE(item("practiceKeyboard")->property("active").toString(), QString(QChar(char16_t(s().target[0]))));
    shot("practice");

    typeTarget(12);
    typeChar(U'#');
    // no key while an error is pending
    QCOMPARE(item("practiceKeyboard")->property("active").toString(), QString());
    const std::u32string lessonText = s().target;
    const std::size_t typed = s().typedLength;

    // A timed test in the typing section, finished, then back.
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Time);
    QCOMPARE(s().status, Status::Idle);
    typeTarget(5);
    core_->skipClock(31'000);
    QTRY_COMPARE(s().status, Status::Finished);
    waitForResultsScreen();
    click("nav-practice");
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    QCOMPARE(s().target, lessonText);
    QCOMPARE(s().typedLength, typed);
    QCOMPARE(s().errors, std::u32string(U"#"));
    // it went idle while parked
    QCOMPARE(s().status, Status::Paused);
    QCOMPARE(item("practiceLineText")->property("text").toString(),
             QString("paused after 3s idle \u00b7 press any key to resume \u2014 the clock is stopped"));
    shot("practice-paused");

    // Goals: 3 becomes 5; 120 becomes 100 and a cleared field 50.
    click("wpmGoal");
    key(Qt::Key_3, "3");
    QCOMPARE(s().settings.practiceWpmGoal, 5);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("wpmGoal")->property("input").value<QObject*>()->property("text").toString(), QString("5"));
    // keys in a goal field do not type
    QCOMPARE(s().status, Status::Paused);
    click("accGoal");
    keyText("120");
    QCOMPARE(s().settings.practiceAccGoal, 100);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    QCOMPARE(s().settings.practiceAccGoal, 50);
    key(Qt::Key_Return, "\r");

    key(Qt::Key_Backspace);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    // no results screen in practice
    QCOMPARE(s().screen, ScreenId::Practice);
    QVERIFY(overview->property("passed").toBool());
    QVERIFY(item("practiceLineText")->property("text").toString().startsWith("Lesson passed \u2014 "));
    QVERIFY(item("practiceNextLesson")->isVisible());
    QVERIFY(overview->property("autoNextPending").toBool());
    QTRY_VERIFY(item("lesson-4")->property("done").toBool());
    shot("practice-passed");
    QTRY_COMPARE_WITH_TIMEOUT(s().status, Status::Idle, 4000);
    QCOMPARE(s().modeLabel, std::string("practice L4 keys"));
    QVERIFY(s().target != lessonText);

    // A second run (long enough to count): the verdict names the best, and the chart of the
    // practice runs appears.
    typeTarget(5);
    core_->skipClock(2500);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    QTRY_VERIFY(item("practiceProgress")->isVisible());
    const QString verdict = item("practiceLineText")->property("text").toString();
    QVERIFY2(verdict.contains("★ new best") || verdict.contains("best "), qPrintable(verdict));
    QCOMPARE(item("practiceProgressLabel")->property("text").toString(), QString("progress — last 2 practice runs"));
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-second-run");
    scrollIntoView(item("practiceChart"));
    shot("practice-chart");
    // Leaving the section before 2.2 s cancels the automatic next text.
    QVERIFY(overview->property("autoNextPending").toBool());
    click("nav-history");
    QVERIFY(!s().autoNextAt.has_value());
    pass(2600);  // past the moment it was due, on the program's clock
    settle();    // the history is on show
    QCOMPARE(s().status, Status::Finished);
    click("nav-practice");
    settle();    // the practice view is built afresh, not the one that left
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    store().newTest();

    // Ctrl+Enter starts the stored lesson and kind; the kind switch restarts it in words.
    click("kind-words");
    QCOMPARE(s().modeLabel, std::string("practice L4 words"));
    click("lesson-9");
    QCOMPARE(s().settings.practiceLesson, 8);
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QCOMPARE(s().modeLabel, std::string("practice L9 words"));

    // The drill of the problem keys; the text that follows it by itself is the stored lesson's.
    QCOMPARE(overview->property("problemKeyCount").toInt(), 6);
    click("drillProblemKeys");
    QCOMPARE(s().modeLabel, std::string("practice weak keys"));
    QCOMPARE(s().settings.practiceLesson, 8);
    typeTarget(5);
    core_->skipClock(2500);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    QVERIFY(!item("practiceNextLesson")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(s().status, Status::Idle, 4000);
    QCOMPARE(s().modeLabel, std::string("practice L9 words"));
    store().updateSettings({{"layout", "terminal"}});
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-terminal");
    store().updateSettings({{"layout", "soft"}});
    resizeWindow(720, 540);
    settle();
    QCOMPARE(item("practiceGrid")->property("columns").toInt(), 1);
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-minimum-size");
    scrollIntoView(item("practiceButtons"));
    shot("practice-minimum-size-scrolled");
    resizeWindow(1180, 760);
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().status, Status::Finished);  // the timed test finished before
    store().newTest();
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(PracticeTest)
#include "practice_test.moc"
