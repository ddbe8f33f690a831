// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the program around it: a second start hands over, the window class, settings,
// best and placement kept across a restart.
#include "window_fixture.hpp"

#include "instance_guard.hpp"

using namespace quillow;

class InstanceTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  void secondStartHandsOverAndExits() {
    // This process plays the running instance; the real program is the second start.
    const QString name = "quillow-handover-" + QString::number(QCoreApplication::applicationPid());
    InstanceGuard first(name);
    QVERIFY(first.claim());
    QSignalSpy activated(&first, &InstanceGuard::activationRequested);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLOW_INSTANCE_NAME", name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.start(QUILLOW_BINARY, {"--data-dir", dataDir_.path()});
    QVERIFY(second.waitForStarted());
    QVERIFY(activated.wait(10'000));
    QVERIFY(second.waitForFinished(10'000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
  }

  // What the window system knows the window by matches the launcher entry (X11 only: on Wayland
  // the application id is the desktop file name).
  void theWindowClassIsTheLauncherEntrysStartupWMClass() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("the window class is an X11 property");
    QFile desktop(QUILLOW_DESKTOP_FILE);
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QString wanted;
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split('\n'))
      if (line.startsWith("StartupWMClass=")) wanted = line.mid(15);
    QVERIFY(!wanted.isEmpty());
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window_->winId()), "WM_CLASS"});
    QVERIFY(xprop.waitForFinished(10'000));
    // WM_CLASS(STRING) = "<instance>", "<class>"
    const QString answer = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    QVERIFY2(answer.endsWith(", \"" + wanted + "\""), qPrintable(answer));
  }

  void settingsAndBestSurviveARestart() {
    store().updateSettings({{"theme", "ember"}, {"mode", "words"}, {"wordsOption", 10}, {"fontSize", 36}});
    typeAtPace(s().target.size(), 45);  // a real pace, so the test counts
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(!s().result->invalid);
    const int best = s().personalBest;
    QVERIFY(best > 0);

    restart();  // closing the window ends the program; everything was written already
    QTRY_VERIFY(s().hydrated);
    QCOMPARE(s().settings.theme, std::string("ember"));
    QCOMPARE(s().settings.fontSize, 36);
    QCOMPARE(s().personalBest, best);
    QVERIFY(!s().keyStats.empty());
    QCOMPARE(item("bestFigure")->property("text").toString(), QString::number(best));
    QVERIFY(QFile::exists(dataDir_.filePath("prefs.json")));
    QVERIFY(QFile::exists(dataDir_.filePath("quillow.sqlite")));
  }

  // The placement is stored once the window keeps still, and the next start opens the window
  // there; a maximised window keeps its normal geometry for when it leaves that state.
  void theWindowReopensWhereItWasLeft() {
    constexpr int kStoreWaitMs = 20'000;  // settling, then the writer's turn: slow on a loaded machine
    auto stored = [this] {
      QFile prefs(dataDir_.filePath("prefs.json"));
      return prefs.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(prefs.readAll()).object().value("window").toObject()
                                             : QJsonObject();
    };
    settle();  // the window is up: what changes now is the person's doing
    window_->setGeometry(30, 40, 760, 560);
    const QRect normal = window_->geometry();
    const QJsonObject normalJson{{"x", normal.x()},         {"y", normal.y()},  {"width", normal.width()},
                                 {"height", normal.height()}, {"maximized", false}};
    QTRY_COMPARE_WITH_TIMEOUT(stored(), normalJson, kStoreWaitMs);
    restart();
    QCOMPARE(window_->geometry(), normal);
    QVERIFY(!(window_->windowStates() & Qt::WindowMaximized));

    window_->showMaximized();
    QJsonObject maximisedJson = normalJson;
    maximisedJson["maximized"] = true;
    QTRY_COMPARE_WITH_TIMEOUT(stored(), maximisedJson, kStoreWaitMs);
    restart();
    QVERIFY(window_->windowStates() & Qt::WindowMaximized);
    QTest::qWait(700);  // longer than the window takes to settle: opening maximised stores nothing new
    QCOMPARE(stored(), maximisedJson);
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(InstanceTest)
#include "instance_test.moc"
