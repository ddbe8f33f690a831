// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab: a project folder added, browsed, a file typed, kept and finished.
#include "window_fixture.hpp"

#include "models/result_table_model.hpp"
#include "text/unicode.hpp"

using namespace quillow;

class CodeLabTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

  // A project folder added, browsed as a tree, a file typed with Tab indenting, paused, left
  // and found again, kept across a restart, updated from disk, and finished into its history.
  void codeLabTypesAProjectFile() {
    QTemporaryDir project;
    QVERIFY(project.isValid());
    const auto write = [&](const QString& rel, const QByteArray& bytes) {
      const QString path = project.filePath(rel);
      QDir().mkpath(QFileInfo(path).path());
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    write("src/main.cpp", "/*\n * Copyright 2026 Somebody\n * Licensed under the terms.\n */\n\n"
                          "int main() {\n\treturn 0;\n}\n");
    write("tools/run", "#!/usr/bin/env python3\nprint('run')\n");  // no extension: its shebang tells
    write("README.md", "# project\n");
    write("node_modules/x.js", "ignored\n");
    const std::string root = project.path().toStdString();

    store().openScreen(ScreenId::CodeLab);
    QTRY_VERIFY(findItem(window_->contentItem(), "codeNoFile") != nullptr);
    QTRY_VERIFY(item("codeNoFile")->isVisible());
    shot("code-lab-type-empty");

    store().addProject(root);
    QTRY_COMPARE(s().projects.size(), std::size_t(1));
    QCOMPARE(s().projects[0].files.size(), std::size_t(3));
    QTRY_COMPARE(findItem(item("codeLabTabs"), "labCorpus")->property("text").toString(),
                 QString("1 project \u00b7 3 files"));

    // Browse: the project opens, then its folder, then the file.
    click("labTab-browse");
    QTRY_COMPARE(s().codeLabTab, std::string("browse"));
    const QString projectRow = "project-" + QFileInfo(project.path()).fileName();
    QTRY_VERIFY(findItem(window_->contentItem(), projectRow) != nullptr);
    shot("code-lab-browse-empty-tree");
    clickAt(findItem(item(qPrintable(projectRow)), "disclosure"), QPointF(10, 10));
    QTRY_VERIFY(findItem(window_->contentItem(), "folder-src") != nullptr);
    settle();
    click("folder-tools");
    QTRY_VERIFY(findItem(window_->contentItem(), "file-tools/run") != nullptr);
    QCOMPARE(findItem(window_->contentItem(), "file-tools/run")->property("language").toString(), QString("python"));
    settle();
    click("folder-src");
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp") != nullptr);
    settle();
    click("file-src/main.cpp");
    QTRY_VERIFY(s().currentSource.has_value());
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));
    QCOMPARE(s().codeLabTab, std::string("type"));
    QCOMPARE(toUtf8(s().target), std::string("int main() {\n    return 0;\n}"));  // banner gone, tab expanded
    QCOMPARE(s().language, std::string("cpp"));

    // Typing the first line, Enter and the indent.
    QTRY_VERIFY(findItem(window_->contentItem(), "codeFileBar") != nullptr);
    typeTarget(12);
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Tab, "\t");
    QCOMPARE(s().typedLength, std::size_t(17));
    QVERIFY(s().errors.empty());
    QTRY_COMPARE(item("codeProgress")->property("text").toString(), QString("61%"));
    shot("code-lab-type");

    click("codePause");
    QCOMPARE(QString(statusName(s().status)), QString("paused"));
    QTRY_VERIFY(item("labPaused")->isVisible());
    shot("code-lab-paused");

    click("labTab-metrics");
    QTRY_VERIFY(findItem(window_->contentItem(), "codeMetricsFile") != nullptr);
    QTRY_COMPARE(item("codeMetricsFile")->property("text").toString(),
                 QString("<b>main.cpp</b> \u00b7 3 lines \u00b7 6 words \u00b7 28 chars"));
    shot("code-lab-metrics");
    click("labTab-browse");
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp") != nullptr);
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp")->property("current").toBool());
    shot("code-lab-browse");

    // A save in another program shows in the tree within half a second or so.
    write("src/extra.cpp", "int extra;\n");
    QTRY_COMPARE_WITH_TIMEOUT(s().projects[0].files.size(), std::size_t(4), 3000);
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/extra.cpp") != nullptr);

    // Leaving and coming back finds the file where it was.
    store().openScreen(ScreenId::Typing);
    QVERIFY(s().settings.mode != Mode::CodeLab);
    store().openScreen(ScreenId::CodeLab);
    QCOMPARE(s().typedLength, std::size_t(17));
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));

    // The narrow layout of the window's smallest size; each picture is taken once the tab bar's
    // fill has come to rest under the tab on show.
    const auto fillUnder = [this](const char* tab) {
      QQuickItem* fill = item("labTabIndicator");
      const QRectF under = item(tab)->mapRectToItem(fill->parentItem(), QRectF(0, 0, item(tab)->width(), 1));
      return std::abs(fill->x() - under.x()) < 0.5 && std::abs(fill->width() - under.width()) < 0.5;
    };
    resizeWindow(720, 540);
    store().setCodeLabTab("metrics");
    shot("code-lab-metrics-narrow");
    QVERIFY(fillUnder("labTab-metrics"));
    store().setCodeLabTab("browse");
    shot("code-lab-browse-narrow");
    QVERIFY(fillUnder("labTab-browse"));
    store().setCodeLabTab("type");
    shot("code-lab-type-narrow");
    QVERIFY(fillUnder("labTab-type"));
    resizeWindow(1180, 760);
    // And in the terminal layout.
    const std::string layout = s().settings.layout;
    store().updateSettings({{"layout", "terminal"}});
    for (const char* tab : {"type", "metrics", "browse"}) {
      store().setCodeLabTab(tab);
      shot(QString("code-lab-%1-terminal").arg(tab));
    }
    store().updateSettings({{"layout", layout}});
    store().setCodeLabTab("type");

    // After a restart the project is listed again and the half-typed file waits in the code lab.
    restart();
    QTRY_COMPARE(s().projects.size(), std::size_t(1));
    store().openScreen(ScreenId::CodeLab);
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));
    QCOMPARE(s().typedLength, std::size_t(17));
    QCOMPARE(QString(statusName(s().status)), QString("paused"));

    // Finishing it shows the results in the tab, and the run in the file history.
    while (s().typedLength < s().target.size()) {
      if (s().target[s().typedLength] == U'\n') key(Qt::Key_Return, "\r");
      else typeChar(s().target[s().typedLength]);
    }
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    waitForResultsScreen();
    shot("code-lab-results");
    store().setCodeLabTab("metrics");
    QTRY_VERIFY(findItem(window_->contentItem(), "fileHistoryTitle") != nullptr);
    QTRY_VERIFY(QRegularExpression("^file history \u00b7 [1-9]\\d* runs? \u00b7 main.cpp highlighted$")
                    .match(item("fileHistoryTitle")->property("text").toString())
                    .hasMatch());
    // The newest run is this one, marked as the open file's.
    auto* runs = qobject_cast<ResultTableModel*>(item("fileHistoryTable")->property("model").value<QObject*>());
    QVERIFY(runs);
    QTRY_VERIFY(runs->count() > 0);
    QCOMPARE(runs->row(0).cells.at(1), QString("main.cpp \u00b7 cpp"));
    QVERIFY(runs->row(0).marked);
    QTRY_VERIFY(item("fileHistoryTable")->isVisible());
    shot("code-lab-metrics-finished");

    store().removeProject(root);
    QCOMPARE(s().projects.size(), std::size_t(0));
    QVERIFY(!s().currentSource.has_value());
    store().openScreen(ScreenId::Typing);
    resizeWindow(1180, 760);  // the restart kept the narrow size
    settle();
  }

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(CodeLabTest)
#include "code_lab_test.moc"
