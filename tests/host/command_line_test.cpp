// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's command line, run as a person runs it from a terminal.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
  int exitCode = -1;
  QString out, err;
};

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;

  // No display and a data folder that does not exist yet: help and the version must need neither
  // (a program that opened a window here would abort), and must leave the folder uncreated.
  QProcessEnvironment withoutDisplay() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home_.path());
    env.insert("XDG_DATA_HOME", home_.filePath("share"));
    env.insert("QUILLOW_DATA_DIR", home_.filePath("data"));
    env.insert("QUILLOW_STATE_DIR", home_.filePath("state"));
    return env;
  }

  static Run run(const QStringList& arguments, const QProcessEnvironment& env, int timeoutMs = 10'000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QUILLOW_BINARY, arguments);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
      p.kill();
      p.waitForFinished();
      return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }

 private slots:
  void initTestCase() { QVERIFY(home_.isValid()); }

  void versionAndHelpPrintAndExitWithoutADisplay() {
    const Run version = run({"--version"}, withoutDisplay());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QString("quillow " PROJECT_VERSION "\n"));
    QCOMPARE(version.err, QString());
    QCOMPARE(run({"-v"}, withoutDisplay()).out, version.out);

    const Run help = run({"--help"}, withoutDisplay());
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: " QUILLOW_BINARY " [options]"), qPrintable(help.out));
    for (const char* shown : {"--help", "--version", "--data-dir <folder>", "QUILLOW_DATA_DIR"})
      QVERIFY2(help.out.contains(shown), shown);
    // The data folder the program would use is named, and the options left to Qt are not listed.
    QVERIFY(help.out.contains(home_.filePath("data")));
    for (const char* hidden : {"platform", "screenshot", "qwindowgeometry"}) QVERIFY2(!help.out.contains(hidden), hidden);
    QCOMPARE(run({"-h"}, withoutDisplay()).out, help.out);

    QVERIFY(!QFileInfo::exists(home_.filePath("data")));
    QVERIFY(!QFileInfo::exists(home_.filePath("state")));
    QVERIFY(!QFileInfo::exists(home_.filePath("share")));
  }

  void unusableCommandLinesFailWithExitCodeTwo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "quillow: Unknown option 'bogus'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "quillow: Unknown option 'x'.";
    QTest::newRow("missing folder") << QStringList{"--data-dir"} << "quillow: Missing value after '--data-dir'.";
    QTest::newRow("empty folder") << QStringList{"--data-dir", ""} << "quillow: The data folder of --data-dir is empty.";
    QTest::newRow("an argument") << QStringList{"notes.txt"} << "quillow: Unexpected argument 'notes.txt'.";
    QTest::newRow("help of Qt's options") << QStringList{"--help-all"} << "quillow: Unknown option 'help-all'.";
    QTest::newRow("unknown beside help") << QStringList{"--help", "--bogus"} << "quillow: Unknown option 'bogus'.";
  }
  void unusableCommandLinesFailWithExitCodeTwo() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const Run r = run(arguments, withoutDisplay());
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, error + "\nTry 'quillow --help' for the options.\n");
    QVERIFY(!QFileInfo::exists(home_.filePath("data")));
  }

  // The data folder named on the command line is the one read, over QUILLOW_DATA_DIR; Qt's own
  // options still reach Qt. The stored window placement shows in the size of the picture.
  void dataDirIsTheFolderTheProgramReads() {
    const QString folder = home_.filePath("chosen");
    QVERIFY(QDir().mkpath(folder));
    QFile prefs(folder + "/prefs.json");
    QVERIFY(prefs.open(QIODevice::WriteOnly));
    prefs.write(R"({"window":{"x":10,"y":20,"width":760,"height":560,"maximized":false}})");
    prefs.close();

    QProcessEnvironment env = withoutDisplay();
    env.remove("QT_QPA_PLATFORM");
    env.insert("QUILLOW_INSTANCE_NAME", "quillow-command-line-test-" + QString::number(QCoreApplication::applicationPid()));
    const QString picture = home_.filePath("window.png");
    const Run r = run({"-platform", "offscreen", "--data-dir", folder, "--screenshot", picture}, env, 60'000);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage image(picture);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(760, 560));
    QVERIFY(!QFileInfo::exists(home_.filePath("data")));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
