// SPDX-License-Identifier: GPL-3.0-or-later
// The view-models of single views, each created as its view creates it, driven by tables of
// cases: the code lab's projects and open file, its file history, the results summary, the key
// analysis's drill, the practice course's lessons and kinds, the Bible lab's chapters.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "app_fixture.hpp"
#include "fake_folders.hpp"
#include "models/key_models.hpp"
#include "test_moment.hpp"
#include "viewmodels/bible_lab.hpp"
#include "viewmodels/code_lab.hpp"
#include "viewmodels/file_history.hpp"
#include "viewmodels/key_analysis.hpp"
#include "viewmodels/practice_overview.hpp"
#include "viewmodels/result_summary.hpp"

using namespace quillow;
using testing::FakeFolders;
using testing::MemoryArchive;
using testing::projectFile;
using testing::ViewFixture;

namespace {

namespace LabTabs = qmlenums::LabTab;

// Accuracy, wrong characters and duration are fixed, and the file rows below expect them as 96%, 2
// and 30s. Only the mode source gets the language cpp; other modes get english.
TestResult run(const std::string& mode, const std::string& label, qint64 at, int wpm = 50) {
  TestResult r;
  r.timestamp = at;
  r.mode = mode;
  r.modeLabel = label;
  r.language = mode == "source" ? "cpp" : "english";
  r.wpm = wpm;
  r.accuracy = 96;
  r.durationMs = 30000;
  r.chars.incorrect = 2;
  return r;
}

}  // namespace

// Each case that needs a store builds its own fixture, so no state passes from one case to the
// next. The archive or folders a fixture points to are declared before it and so outlive it.
class ViewModelTest : public QObject {
  Q_OBJECT
  const QDateTime now_ = testing::testMoment();

  // Types `text` into the session `gapMs` apart on the program's clock.
  static void typeAtPace(ViewFixture& f, const std::u32string& text, double gapMs) {
    // One code point at a time: the key is typed, the clock is moved on by the gap, and then the
    // tick lets the store act on the new time. No real time is waited for, and the gap also
    // follows the last key.
    for (char32_t c : text) {
      f.store().type(QString::fromUcs4(&c, 1));
      f.core().skipClock(gapMs);
      f.core().store().tick();
    }
  }

 private slots:
  // The code lab's bar and tree follow its projects and the file opened from them; an opened
  // file shows on the type tab, whichever tab was chosen before.
  void theCodeLabFollowsItsProjectsAndTheOpenFile() {
    struct Case {
      const char* what;
      std::vector<std::pair<std::string, std::vector<std::string>>> projects;
      std::string openRoot, openRel;  // nothing opened when empty
      QString corpus;
      bool anyFiles;
      int treeRows;
      LabTabs::Value tab;
      QString fileName, filePath, language, figures;  // with a file open
    };
    const std::vector<std::pair<std::string, std::vector<std::string>>> two = {
        {"/p/app", {"main.rs", "src/lib.rs"}}, {"/p/web", {"index.js"}}};
    // A folded project is one row, so two projects make 2. Opening index.js unfolds web alone:
    // app, web and index.js are 3 rows. No text is supplied for that file, yet it must open with a
    // name, a language and figures.
    const Case cases[] = {
        {"no project", {}, "", "", "", false, 0, LabTabs::Browse, {}, {}, {}, {}},
        {"a project without files", {{"/p/empty", {}}}, "", "", "1 project \u00b7 0 files", false, 1, LabTabs::Browse, {}, {}, {}, {}},
        {"two projects, folded", two, "", "", "2 projects \u00b7 3 files", true, 2, LabTabs::Browse, {}, {}, {}, {}},
        // Opening unfolds the file's project and folders: app, src, lib.rs, main.rs, web.
        {"a file in a folder", two, "/p/app", "src/lib.rs", "2 projects \u00b7 3 files", true, 5, LabTabs::Type,
         "lib.rs", "src/lib.rs", "rust", " \u00b7 3 lines \u00b7 8 words \u00b7 28 chars"},
        {"a file that cannot be read", two, "/p/web", "index.js", "2 projects \u00b7 3 files", true, 3, LabTabs::Type,
         "index.js", "index.js", "javascript", " \u00b7 1 line \u00b7 5 words \u00b7 26 chars"},
    };
    for (const Case& c : cases) {
      FakeFolders folders;
      for (const auto& [root, rels] : c.projects)
        for (const std::string& rel : rels) folders.trees[root].push_back(projectFile(rel));
      // Adds an empty listing for a project without files, for which the loop above stored
      // nothing; try_emplace leaves the lists already filled as they are.
      for (const auto& [root, rels] : c.projects) folders.trees.try_emplace(root);
      // The key is the root and the relative path joined by a bar. The figures expected follow
      // from this text: lines of 11, 14 and 1 characters plus two line breaks make 28, and
      // splitting at white space gives 8 words.
      folders.texts["/p/app|src/lib.rs"] = U"fn main() {\n    let x = 1;\n}";
      ViewFixture f(nullptr, now_, ScreenIds::CodeLab, &folders);
      auto* lab = f.create<CodeLab>("CodeLab");
      QVERIFY(lab);
      QAbstractItemModelTester tester(lab->tree(), QAbstractItemModelTester::FailureReportingMode::QtTest);
      // Starting on browse means that the type tab in the later cases can only come from opening
      // the file.
      lab->setTab(LabTabs::Browse);
      QSignalSpy projectsChanged(lab, &CodeLab::projectsChanged);
      for (const auto& [root, rels] : c.projects) lab->addProject(QUrl::fromLocalFile(QString::fromStdString(root)));
      folders.answer();
      QCOMPARE(projectsChanged.count(), int(c.projects.size()));
      const bool opening = !c.openRel.empty();
      // Made after the projects are in, so it counts just the changes that come with opening a
      // file.
      QSignalSpy fileChanged(lab, &CodeLab::fileChanged);
      if (opening) lab->openFile(QString::fromStdString(c.openRoot), QString::fromStdString(c.openRel));
      folders.answer();

      QVERIFY2(lab->corpus() == c.corpus, c.what);
      QCOMPARE(lab->hasProjects(), !c.projects.empty());
      QCOMPARE(lab->anyFiles(), c.anyFiles);
      QTRY_VERIFY2(lab->tree()->settled(), c.what);  // the trees are built on a worker
      QVERIFY2(lab->tree()->rowCount() == c.treeRows, c.what);
      QVERIFY2(lab->tab() == c.tab, c.what);
      QCOMPARE(lab->hasFile(), opening);
      QCOMPARE(fileChanged.count() > 0, opening);
      if (!opening) {
        QCOMPARE(lab->fileName(), QString());
        QCOMPARE(lab->fileRoot(), QString());
        continue;
      }
      QCOMPARE(lab->fileName(), c.fileName);
      QCOMPARE(lab->fileRoot(), QString::fromStdString(c.openRoot));
      QCOMPARE(lab->filePath(), c.filePath);
      QCOMPARE(lab->language(), c.language);
      QVERIFY2(lab->fileFigures() == c.figures, qPrintable(lab->fileFigures()));
    }
  }

  void fileRowsNameTheFileAndMarkTheOpenOne() {
    const TimeFormats times(QLocale::c());
    const qint64 now = now_.toMSecsSinceEpoch();
    struct Case {
      std::string label, open;
      bool invalid;
      QString source;
      bool marked;
    };
    // The open file is given as a whole label such as source main.cpp. The path shown is the label
    // without that prefix, and the fourth case wants the extra space gone too.
    const Case cases[] = {
        {"source main.cpp", "source main.cpp", false, "main.cpp \u00b7 cpp", true},
        {"source src/lib.cpp", "source main.cpp", false, "src/lib.cpp \u00b7 cpp", false},
        {"source main.cpp", "", false, "main.cpp \u00b7 cpp", false},  // no file open: nothing marked
        {"source  spaced.cpp", "", true, "spaced.cpp \u00b7 cpp", false},
    };
    for (const Case& c : cases) {
      // 7,200,000 ms are two hours, hence the 2h ago expected below.
      TestResult r = run("source", c.label, now - 7'200'000);
      r.invalid = c.invalid;
      const TableRow row = FileHistory::fileRow(r, c.open, times, now);
      // The cells are age, path with language, speed, accuracy, wrong characters and duration.
      // They read the same for an invalid run, which only the flag tells apart.
      QCOMPARE(row.cells, (QStringList{"2h ago", c.source, "50", "96%", "2", "30s"}));
      QCOMPARE(row.invalid, c.invalid);
      QCOMPARE(row.marked, c.marked);
    }
  }

  // The file history keeps the code lab's runs of every stored result, newest first.
  void theFileHistoryKeepsTheCodeLabsRuns() {
    const qint64 now = now_.toMSecsSinceEpoch();
    struct Case {
      std::vector<std::string> modes;  // oldest first
      int runs;
      QString title;
    };
    const Case cases[] = {
        {{}, 0, QString()},  // no title checked: with no runs it reads "0 run"
        {{"words", "source", "bible"}, 1, "file history \u00b7 1 run"},
        {{"source", "time", "source", "source"}, 3, "file history \u00b7 3 runs"},
    };
    for (const Case& c : cases) {
      MemoryArchive archive;
      // Times step back from now by the minute, oldest first: three results lie 3, 2 and 1 minutes
      // back. The index in the label keeps runs of one mode apart.
      for (std::size_t i = 0; i < c.modes.size(); ++i)
        archive.addResult(run(c.modes[i], c.modes[i] + " " + std::to_string(i), now - 60'000 * qint64(c.modes.size() - i)));
      ViewFixture f(&archive, now_, ScreenIds::CodeLab);
      auto* history = f.create<FileHistory>("FileHistory");
      QVERIFY(history);
      QAbstractItemModelTester tester(history->table(), QAbstractItemModelTester::FailureReportingMode::QtTest);
      QTRY_VERIFY(!history->loading());
      QCOMPARE(history->count(), c.runs);
      QCOMPARE(history->table()->rowCount(), c.runs);
      if (!c.title.isNull()) QCOMPARE(history->title(), c.title);
      // Starts at 1 so that each run compared has one before it; with no run or a single one the
      // loop does nothing. Equal times would fail too, but the minute steps rule them out.
      for (std::size_t i = 1; i < history->runs().size(); ++i)
        QVERIFY(history->runs()[i - 1].timestamp > history->runs()[i].timestamp);
    }
  }

  void resultSummaryOfEachKindOfTest() {
    struct Case {
      const char* what;
      Json settings;
      double gapMs;
      bool invalid, favoriteShown;
    };
    // The 19 characters of the first text at 250 ms take 4.75 s, the last gap included; the 11 of
    // the second at 10 ms take 0.11 s, and that run must come out invalid.
    const Case cases[] = {
        {"a custom text at a steady pace", {{"mode", "custom"}, {"customText", "the quick brown fox"}, {"customIsCode", false}}, 250, false, false},
        {"too short a test", {{"mode", "custom"}, {"customText", "a quick one"}, {"customIsCode", false}}, 10, true, false},
        {"a quote", {{"mode", "quotes"}, {"quoteLength", "short"}}, 150, false, true},
    };
    for (const Case& c : cases) {
      ViewFixture f(nullptr, now_);
      auto* summary = f.create<ResultSummary>("ResultSummary");
      QVERIFY(summary);
      // The settings decide the text, so they are applied before the target is read. The summary
      // exists by then and has to follow the store to its result.
      f.core().store().updateSettings(c.settings);
      QVERIFY2(!summary->hasResult(), c.what);
      QSignalSpy changed(summary, &ResultSummary::changed);
      const std::u32string text = f.core().state().target;
      typeAtPace(f, text, c.gapMs);
      QVERIFY2(summary->hasResult(), c.what);
      QVERIFY2(changed.count() > 0, c.what);
      const TestResult& result = *f.core().state().result;
      QCOMPARE(summary->invalid(), c.invalid);
      QCOMPARE(summary->correct(), int(text.size()));
      QCOMPARE(summary->incorrect(), 0);
      QCOMPARE(summary->wpm(), result.wpm);
      QVERIFY2(summary->tagLine().endsWith(c.invalid ? " \u00b7 invalid" : " \u00b7 valid"), qPrintable(summary->tagLine()));
      QVERIFY(!summary->past());
      QVERIFY(summary->hasReplay());
      QCOMPARE(summary->favoriteShown(), c.favoriteShown);
      if (c.favoriteShown) {
        QVERIFY(!summary->favorited());
        summary->toggleFavorite();
        QVERIFY(summary->favorited());
        summary->toggleFavorite();
        QVERIFY(!summary->favorited());
      }
    }
  }

  // Keys toggled on the heatmap make the drill set in click order; none chosen drills the weak keys.
  void theKeyAnalysisDrillFollowsTheClickedKeys() {
    struct Case {
      std::u32string clicks;
      QString drill;
    };
    // A second click takes a key out: q, w, q leaves w, and a following e goes behind it. Clicking
    // z twice leaves nothing chosen, so the drill falls back to the weak keys.
    const Case cases[] = {
        {U"", " start drill (weak keys)"},
        {U"qw", " start drill (q w)"},
        {U"qwq", " start drill (w)"},
        {U"qwqe", " start drill (w e)"},
        {U"zz", " start drill (weak keys)"},
    };
    for (const Case& c : cases) {
      ViewFixture f(nullptr, now_);
      f.core().store().updateSettings({{"mode", "custom"}, {"customText", "the quick brown fox jumps"}, {"customIsCode", false}});
      typeAtPace(f, f.core().state().target, 200);  // keys with figures, so there are weak keys to drill
      QVERIFY(!f.core().state().keyStats.empty());
      f.store().openScreen(ScreenIds::Analysis);
      auto* analysis = f.create<KeyAnalysis>("KeyAnalysis");
      QVERIFY(analysis);
      HeatmapKeysModel* heat = analysis->heatmap();
      QAbstractItemModelTester tester(heat, QAbstractItemModelTester::FailureReportingMode::QtTest);
      for (char32_t key : c.clicks) {
        // Keys are toggled by row index, so the row is looked up by its character; -1 stands for a
        // key the heatmap lacks and fails before toggleKey is called.
        int index = -1;
        for (int i = 0; i < heat->rowCount(); ++i)
          if (heat->keyAt(i) == key) index = i;
        QVERIFY(index >= 0);
        analysis->toggleKey(index);
      }
      QCOMPARE(analysis->drillText(), c.drill);
      QCOMPARE(analysis->hasSelection(), c.drill != " start drill (weak keys)");
    }
  }

  // A lesson and a kind chosen start that practice text.
  void practiceStartsTheChosenLessonAndKind() {
    struct Case {
      int lesson;
      PracticeOverview::Kind kind;
      std::string label;
    };
    // Lessons are numbered from 0 and labels from 1: lesson 22 is L23.
    const Case cases[] = {
        {0, PracticeOverview::Keys, "practice L1 keys"},
        {8, PracticeOverview::Words, "practice L9 words"},
        {22, PracticeOverview::Keys, "practice L23 keys"},
    };
    for (const Case& c : cases) {
      ViewFixture f(nullptr, now_, ScreenIds::Practice);
      auto* practice = f.create<PracticeOverview>("PracticeOverview");
      QVERIFY(practice);
      QAbstractItemModelTester tester(practice->lessons(), QAbstractItemModelTester::FailureReportingMode::QtTest);
      // Lesson first, then kind; the label is read after both, so setting the kind must keep the
      // lesson just started.
      practice->startLesson(c.lesson);
      practice->setKind(c.kind);
      QCOMPARE(practice->lesson(), c.lesson);
      QCOMPARE(practice->kind(), c.kind);
      QCOMPARE(f.core().state().modeLabel, c.label);
      QVERIFY(!practice->lessonTitle().isEmpty());
      QVERIFY(!f.core().state().target.empty());
    }
  }

  // A chapter opened from the browser; the neighbours stay inside its book.
  void theBibleLabOpensChaptersAndKnowsTheirNeighbours() {
    struct Case {
      const char* book;
      int chapter;
      bool previous, next;
      QString name;
    };
    // Genesis 1 has no chapter before it and Genesis 50 none after it, Obadiah has a single
    // chapter and so neither neighbour, and Psalms 117 lies inside its book and has both.
    const Case cases[] = {
        {"Ge", 1, false, true, "Genesis"},
        {"Ge", 50, true, false, "Genesis"},
        {"Ps", 117, true, true, "Psalms"},
        {"Ob", 1, false, false, "Obadiah"},
    };
    for (const Case& c : cases) {
      ViewFixture f(nullptr, now_, ScreenIds::Bible);
      auto* lab = f.create<BibleLab>("BibleLab");
      QVERIFY(lab);
      lab->openChapter(c.book, c.chapter);
      // The text is read on a worker, so the chapter may come after the call returns. The number
      // is awaited too, so that another chapter does not end the wait.
      QTRY_VERIFY2(lab->hasChapter() && lab->chapter() == c.chapter, c.book);
      QCOMPARE(lab->currentBook(), QString(c.book));
      QCOMPARE(lab->bookName(), c.name);
      QCOMPARE(lab->canPrevious(), c.previous);
      QCOMPARE(lab->canNext(), c.next);
      QVERIFY(!f.core().state().target.empty());
      // Stepping on and back must end where it began, as from 1 to 2 to 1 in Genesis. Cases
      // without a next chapter are left out of this walk.
      if (c.next) {
        lab->nextChapter();
        QTRY_COMPARE(lab->chapter(), c.chapter + 1);
        lab->previousChapter();
        QTRY_COMPARE(lab->chapter(), c.chapter);
      }
    }
  }
};

// Supplies main() with an application object and runs the private slots in turn. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ViewModelTest)
#include "view_models_test.moc"
