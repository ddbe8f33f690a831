// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's command line, run as a person runs it from a terminal.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the built program as a child process and compares its exit code, standard output and
// standard error with the text expected of it. A test builds its environment with
// withoutDisplay(), passes it with the arguments to run() and checks the returned Run; the tests
// that open a window swap the unusable xcb platform for the offscreen one. The slots share one
// temporary home folder and Qt Test runs them in the order of their declaration, so files left by
// one are still there for the next. Checks that a folder was not created therefore rely on earlier
// slots having used other folder names.
struct Run {
  // Stays -1 when the program did not start, ran out of time or crashed, so such a run cannot
  // match the codes 0, 1 and 2 that the tests expect.
  int exitCode = -1;
  QString out, err;
};

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table of the slot it
// is named after, which then runs once for each row.
class CommandLineTest : public QObject {
  Q_OBJECT

  QTemporaryDir home_;
  // QTemporaryDir makes its folder accessible to the owner alone, which is what Qt demands of
  // XDG_RUNTIME_DIR.
  QTemporaryDir runtime_;

  // No display and a data folder that does not exist yet: help and the version must need neither
  // (a program that opened a window here would abort), and must leave the folder uncreated.
  QProcessEnvironment withoutDisplay() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // Naming xcb keeps Qt from picking a platform that works without a display; with DISPLAY
    // removed, creating a GUI application must fail.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home_.path());
    // filePath() only builds a name and creates nothing, so if one of these folders exists after a
    // run, the program made it.
    env.insert("XDG_DATA_HOME", home_.filePath("share"));
    env.insert("QUILLOW_DATA_DIR", home_.filePath("data"));
    env.insert("QUILLOW_STATE_DIR", home_.filePath("state"));
    env.insert("XDG_RUNTIME_DIR", runtime_.path());  // else Qt warns on standard error
    return env;
  }

  // Runs the program to its end and collects what it printed. QProcess keeps reading both streams
  // while it waits, so a long output cannot block the child on a full pipe.
  static Run run(const QStringList& arguments, const QProcessEnvironment& env, int timeoutMs = 10'000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QUILLOW_BINARY, arguments);
    Run r;
    // False after a timeout and also when the program could not be started; either way the caller
    // gets the default Run, with empty output.
    if (!p.waitForFinished(timeoutMs)) {
      p.kill();
      // Waits for the killed child to be gone before the QProcess is destroyed, since destroying
      // it with a running process makes Qt warn.
      p.waitForFinished();
      return r;
    }
    // QProcess gives no valid exit code after a crash, so a crash is turned into -1.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }

 private slots:
  // Qt Test runs this first and skips the tests if it fails. With an invalid folder, filePath()
  // would return empty strings and the paths below would mean nothing.
  void initTestCase() { QVERIFY(home_.isValid()); }

  void versionAndHelpPrintAndExitWithoutADisplay() {
    const Run version = run({"--version"}, withoutDisplay());
    QCOMPARE(version.exitCode, 0);
    // PROJECT_VERSION is a string literal joined to its neighbours by the compiler, so the
    // expected line follows the version of the build.
    QCOMPARE(version.out, QString("quillow " PROJECT_VERSION "\n"));
    // Also catches warnings from Qt, which go to standard error.
    QCOMPARE(version.err, QString());
    QCOMPARE(run({"-v"}, withoutDisplay()).out, version.out);

    const Run help = run({"--help"}, withoutDisplay());
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: " QUILLOW_BINARY " [options]"), qPrintable(help.out));
    for (const char* shown : {"--help", "--version", "--data-dir <folder>", "QUILLOW_DATA_DIR"})
      QVERIFY2(help.out.contains(shown), shown);
    // The data folder the program would use is named, and the options left to Qt are not listed.
    QVERIFY(help.out.contains(home_.filePath("data")));
    // The words are searched for in the whole help text, so a description that mentions "platform"
    // would fail here too.
    for (const char* hidden : {"platform", "screenshot", "qwindowgeometry"}) QVERIFY2(!help.out.contains(hidden), hidden);
    QCOMPARE(run({"-h"}, withoutDisplay()).out, help.out);

    // Checked after all four runs above, so neither the long nor the short forms may create a
    // folder.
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
    // An empty value counts as given, so its message differs from that of the missing value in the
    // row above.
    QTest::newRow("empty folder") << QStringList{"--data-dir", ""} << "quillow: The data folder of --data-dir is empty.";
    QTest::newRow("an argument") << QStringList{"notes.txt"} << "quillow: Unexpected argument 'notes.txt'.";
    QTest::newRow("export without a file") << QStringList{"--export", ""} << "quillow: The file of --export is empty.";
    QTest::newRow("export of no known form") << QStringList{"--export", "x.txt"}
                                             << "quillow: The file of --export must end in .json or .csv.";
    // Neither file exists here: the combination is refused as a usage error with code 2, not as a
    // file that cannot be read, which gives code 1.
    QTest::newRow("export and import") << QStringList{"--export", "a.json", "--import", "b.json"}
                                       << "quillow: --export and --import cannot be used together.";
    // QCommandLineParser's own help option would bring --help-all with it; this program must not
    // know it.
    QTest::newRow("help of Qt's options") << QStringList{"--help-all"} << "quillow: Unknown option 'help-all'.";
    // The unknown option wins even though --help comes first, and no help is printed.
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
    // The picture is compared with this size below, which shows that the window placement was read
    // from this folder.
    prefs.write(R"({"window":{"x":10,"y":20,"width":760,"height":560,"maximized":false}})");
    prefs.close();

    QProcessEnvironment env = withoutDisplay();
    // Leaves -platform as the one choice of platform: if it did not reach Qt, the program would
    // find no display.
    env.remove("QT_QPA_PLATFORM");
    // The process id makes the name differ between test runs going on at the same time.
    env.insert("QUILLOW_INSTANCE_NAME", "quillow-command-line-test-" + QString::number(QCoreApplication::applicationPid()));
    const QString picture = home_.filePath("window.png");
    const Run r = run({"-platform", "offscreen", "--data-dir", folder, "--screenshot", picture}, env, 60'000);
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    const QImage image(picture);
    QVERIFY(!image.isNull());
    // Compares logical pixels: a picture with a device pixel ratio of 2 would have to be 1520 by
    // 1120.
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(760, 560));
    QVERIFY(!QFileInfo::exists(home_.filePath("data")));
  }

  // A data folder that cannot hold anything is refused before anything starts, with its reason;
  // no display is needed to say so.
  void dataFoldersThatCannotBeUsedAreRefused_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QFile file(home_.filePath("a-file"));
    // Opening for writing creates the empty file, which stays on disk after the QFile is closed at
    // the end of this function.
    file.open(QIODevice::WriteOnly);
    QTest::newRow("a file") << home_.filePath("a-file") << "is a file, not a folder";
    QTest::newRow("under a file") << home_.filePath("a-file/data") << "cannot be created";
    // Even root cannot create a file in /proc/self, whereas a folder closed by its permissions
    // would still let root write.
    QTest::newRow("a folder nobody can write to") << QString("/proc/self") << "cannot be written to";
  }
  void dataFoldersThatCannotBeUsedAreRefused() {
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    // Each folder is tried with a plain start and with an import. x.json does not exist, so
    // getting the same message both times shows that the folder is checked before the import file
    // is read.
    for (const QStringList& extra : {QStringList{}, QStringList{"--import", home_.filePath("x.json")}}) {
      const Run r = run(QStringList{"--data-dir", folder} + extra, withoutDisplay());
      QCOMPARE(r.exitCode, 1);
      QCOMPARE(r.err, QString("quillow: the data folder %1 %2\n").arg(folder, reason));
      QCOMPARE(r.out, QString());
    }
  }

  // Export and import without a window: the line the window shows, exit 0 or 1, the form by the
  // file's ending; importing the same file twice adds nothing.
  void exportAndImportRunWithoutAWindow() {
    const QString data = home_.filePath("transfer");
    const QString in = home_.filePath("in.json");
    QFile doc(in);
    QVERIFY(doc.open(QIODevice::WriteOnly));
    // The first test carries a recording: 'a' is right at 0, 'x' is typed for 'b' at 100, a
    // deletion follows at 150, then 'b' at 200 and '=' at 300, which is why index 1 occurs twice.
    // The second test has no text and no keystrokes, so import must also take tests without a
    // recording.
    doc.write(R"({"format":"quillow-export","formatVersion":1,"exportedAt":0,"personalBest":77,
      "keyStats":{"a":{"char":"a","hits":9,"misses":1,"totalTimeMs":900,"samples":8}},"favorites":[],
      "results":[
       {"timestamp":1765800000000,"mode":"custom","modeLabel":"custom","language":"english","wpm":60,"rawWpm":66,
        "accuracy":90,"consistency":70,"durationMs":1000,"chars":{"correct":3,"incorrect":1,"extra":0,"missed":0},
        "timeline":[],"errorsByChar":{"b":1},"invalid":false,"repeated":false,"text":"ab=",
        "keystrokes":{"t":[0,100,200,300],"index":[0,1,1,2],"expected":"abb=","typed":"axb=","correct":"1011"},
        "corrections":{"t":[150],"removed":[1]}},
       {"timestamp":1765700000000,"mode":"time","modeLabel":"time 15","language":"english","wpm":50,"rawWpm":52,
        "accuracy":97,"consistency":80,"durationMs":15000,"chars":{"correct":60,"incorrect":2,"extra":0,"missed":0},
        "timeline":[],"errorsByChar":{},"invalid":false,"repeated":false}]})");
    doc.close();

    const QProcessEnvironment env = withoutDisplay();  // a window here would abort
    Run r = run({"--data-dir", data, "--import", in}, env);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QString("imported 2 tests from in.json\n"));
    QCOMPARE(r.exitCode, 0);
    r = run({"--data-dir", data, "--import", in}, env);
    // Finding nothing new is a success with exit code 0, not a failure.
    QCOMPARE(r.out, QString("nothing new in in.json: every test in it is stored already\n"));
    QCOMPARE(r.exitCode, 0);

    const QString out = home_.filePath("out.json");
    r = run({"--data-dir", data, "--export", out}, env);
    QCOMPARE(r.out, QString("exported 2 tests to %1\n").arg(out));
    QCOMPARE(r.exitCode, 0);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QJsonObject back = QJsonDocument::fromJson(written.readAll()).object();
    // 77 is above the speed of both tests (60 and 50), so it must come from the file's own field
    // and not be worked out from the results.
    QCOMPARE(back["personalBest"].toInt(), 77);
    QCOMPARE(back["results"].toArray().size(), 2);
    // Index 0 is the test with the recording: it has the later timestamp and comes first in the
    // export, as it did in the imported file.
    QCOMPARE(back["results"][0]["corrections"]["removed"].toArray(), QJsonArray{1});
    QCOMPARE(back["results"][0]["keystrokes"]["typed"].toString(), QString("axb="));
    // Still 9 after two imports; counting the statistics again would have given 18.
    QCOMPARE(back["keyStats"]["a"]["hits"].toInt(), 9);

    const QString csv = home_.filePath("out.csv");
    r = run({"--data-dir", data, "--export", csv}, env);
    QCOMPARE(r.out, QString("exported 2 tests to %1 and its keystrokes to out-keystrokes.csv\n").arg(csv));
    QFile keys(home_.filePath("out-keystrokes.csv"));
    QVERIFY(keys.open(QIODevice::ReadOnly));
    // This is the end of the row for the last key: index 2, '=' expected, '=' typed, correct. The
    // apostrophe in front keeps a spreadsheet from reading a formula.
    QVERIFY(keys.readAll().contains(",2,\"'=\",\"'=\",1\r\n"));  // the typed '=' is text to a spreadsheet

    struct Failure {
      QStringList arguments;
      QString error;
    };
    // The expected text is just the beginning of the message, so a reason may follow. The last
    // case also shows that export does not create a missing parent folder.
    const Failure failures[] = {
        {{"--import", csv}, "This is a CSV table: CSV is for spreadsheets. Import reads the JSON export"},
        {{"--import", home_.filePath("missing.json")}, "could not read " + home_.filePath("missing.json")},
        {{"--export", home_.filePath("nowhere/x.json")}, "could not write " + home_.filePath("nowhere/x.json")},
    };
    for (const Failure& f : failures) {
      r = run(QStringList{"--data-dir", data} + f.arguments, env);
      QCOMPARE(r.exitCode, 1);
      QCOMPARE(r.out, QString());
      // Exactly one line may be printed: one line feed, at the very end.
      QVERIFY2(r.err.startsWith(f.error) && r.err.endsWith("\n") && r.err.count('\n') == 1, qPrintable(r.err));
    }
  }

  // One window per data folder: a start on the same folder raises it and says so, an export is
  // done by it, and a start on another folder gets a window of its own.
  void theInstanceIsTheDataFolder() {
    QProcessEnvironment env = withoutDisplay();
    env.remove("QT_QPA_PLATFORM");
    // All the processes of this test get the same instance name, so the data folder is what tells
    // them apart.
    env.insert("QUILLOW_INSTANCE_NAME", "quillow-instance-test-" + QString::number(QCoreApplication::applicationPid()));
    const QString a = home_.filePath("instance-a"), b = home_.filePath("instance-b");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QUILLOW_BINARY, {"-platform", "offscreen", "--data-dir", a});
    QVERIFY(first.waitForStarted());
    // A failing check returns from the test at once; the guard still ends the first process then,
    // politely at first and by force after ten seconds.
    auto stop = qScopeGuard([&first] {
      first.terminate();
      if (!first.waitForFinished(10'000)) first.kill();
      first.waitForFinished();
    });
    // The results database is opened once the window is up, long after the instance listens.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(a + "/quillow.sqlite"), 60'000);
    const Run again = run({"-platform", "offscreen", "--data-dir", a}, env);
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.err, QString("quillow: already running on the data folder %1; its window was brought to the front\n").arg(a));
    // The second start must neither replace nor end the first one.
    QCOMPARE(first.state(), QProcess::Running);

    const QString out = home_.filePath("handed.json");
    // No platform is given and there is no display, so this process could not open a window of its
    // own. The result still arrives on its standard output.
    const Run handed = run({"--data-dir", a, "--export", out}, env);
    QCOMPARE(handed.out, QString("exported 0 tests to %1\n").arg(out));
    QCOMPARE(handed.exitCode, 0);
    QVERIFY(QFileInfo::exists(out));

    const QString picture = home_.filePath("instance-b.png");
    // A start with --screenshot writes the picture and exits by itself, so run() can wait for its
    // end while the first window stays open.
    const Run other = run({"-platform", "offscreen", "--data-dir", b, "--screenshot", picture}, env, 60'000);
    QVERIFY2(other.exitCode == 0, qPrintable(other.err));
    QVERIFY(!QImage(picture).isNull());
    QVERIFY(QFileInfo(b).isDir());
    QCOMPARE(first.state(), QProcess::Running);
  }
};

// Creates a QCoreApplication only, so the test program itself needs no display either.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
