// SPDX-License-Identifier: GPL-3.0-or-later
// Every list model of the views under QAbstractItemModelTester: filled, emptied, filled again
// and changed in place, each change one the views' own delegates can follow.
#include <QAbstractItemModelTester>
#include <QtTest>

#include "models/attempts_model.hpp"
#include "models/day_sessions_model.hpp"
#include "models/history_table_model.hpp"
#include "models/key_models.hpp"
#include "models/lesson_list_model.hpp"
#include "models/month_calendar_model.hpp"
#include "models/nav_model.hpp"
#include "models/project_tree_model.hpp"
#include "app_fixture.hpp"
#include "progress/calendar.hpp"
#include "progress/progress.hpp"
#include "test_moment.hpp"

using namespace quillow;

namespace {

// Rows come newest first, an hour apart, so index 0 is at newestMs and 30 rows reach 29 hours
// back, over at least two local days. A count of zero gives an empty vector, the emptied table of
// the tests.
std::vector<TestResult> someResults(int count, qint64 newestMs) {
  std::vector<TestResult> rows;
  for (int i = 0; i < count; ++i) {
    TestResult r;
    r.timestamp = newestMs - i * 3'600'000LL;
    r.mode = "time";
    r.modeLabel = "time 30";
    r.language = "english";
    r.wpm = 40 + i;
    r.accuracy = 90 + i % 10;
    r.durationMs = 30000;
    r.invalid = i % 5 == 4;
    rows.push_back(r);
  }
  return rows;
}

// Each key in turn gets one more hit than the last and misses that cycle through 0 to 3, while the
// time stays at 180 ms a sample. The keys thus differ in errors but not in mean time.
KeyStatsMap someKeyStats(const std::u32string& keys) {
  KeyStatsMap stats;
  int n = 0;
  for (char32_t c : keys) {
    KeyStats& k = stats.at(c);
    k.ch = c;
    k.hits = 20 + n;
    k.misses = n % 4;
    k.totalTimeMs = 180.0 * (20 + n);
    k.samples = 20 + n;
    ++n;
  }
  return stats;
}

// Name and extension are cut from the path: src/deep/c.py gives c.py and py. For a path without a
// slash, rfind returns npos and adding 1 wraps to 0, so a.cpp is its own name.
ProjectFile file(const std::string& rel) {
  ProjectFile f;
  f.rel = rel;
  f.name = rel.substr(rel.rfind('/') + 1);
  f.ext = f.name.substr(f.name.rfind('.') + 1);
  f.size = 120;
  f.lines = 10;
  f.words = 30;
  f.chars = 120;
  return f;
}

// Reports a model's faults as failures of the running test.
struct Tested {
  // The tester watches the model's signals but does not own the model. Declare it after the model,
  // so that it is destroyed first.
  explicit Tested(QAbstractItemModel* model) : tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest) {}
  QAbstractItemModelTester tester;
};

}  // namespace

class ModelTest : public QObject {
  Q_OBJECT
  const qint64 now_ = testing::testMoment().toMSecsSinceEpoch();

 private slots:
  void tablesOfResults() {
    HistoryTableModel history;
    AttemptsModel attempts;
    DaySessionsModel day;
    Tested a(&history), b(&attempts), c(&day);
    // Three rows follow three so that a reset to the same count is covered too, not just growing
    // and shrinking.
    for (int count : {12, 0, 3, 3}) {
      const auto rows = someResults(count, now_);
      history.reset(rows, now_);
      attempts.reset(rows);
      std::vector<std::size_t> positions;
      // Positions index into rows: twelve rows give 0, 2, 4, 6, 8 and 10, three give 0 and 2, none
      // gives an empty list.
      for (std::size_t i = 0; i < rows.size(); i += 2) positions.push_back(i);
      day.reset(rows, positions);
      QCOMPARE(history.rowCount(), count);
      QCOMPARE(day.rowCount(), int(positions.size()));
    }
  }

  void keysOfTheAnalysis() {
    HeatmapKeysModel heat;
    WeakKeysModel weak;
    Tested a(&heat), b(&weak);
    for (const std::u32string& keys : {std::u32string(U"asdf jkl"), std::u32string(), std::u32string(U"qwerty")}) {
      const KeyStatsMap stats = someKeyStats(keys);
      heat.reset(stats, {U'a'});
      // In the first two rounds q and w have no figures, so a selection must also work for keys
      // never typed.
      heat.setSelection({U'q', U'w'});
      heat.setSelection({});
      weak.reset(stats, 4);
      weak.setTypedInstead({});
      QVERIFY(weak.rowCount() <= 4);
      QVERIFY(heat.rowCount() > 0);  // the whole keyboard, typed or not
    }
  }

  void lessonsChangeInPlace() {
    LessonListModel lessons;
    Tested t(&lessons);
    // Counted before the first update, so the list must have its rows from construction on, and
    // updates may alter them but not their number.
    const int rows = lessons.rowCount();
    QVERIFY(rows > 0);
    for (int current : {0, 5, 0}) {
      lessons.update(LessonStats{}, PracticeGoals{}, current);
      QCOMPARE(lessons.rowCount(), rows);
    }
  }

  // Months paged forward and back, a day chosen and the choice cleared.
  void theMonthCalendar() {
    MonthCalendarModel month;
    Tested t(&month);
    const LocalDay today = localDayOf(now_);
    const Progress progress = progressOf(someResults(30, now_), today);
    const std::chrono::year_month_day ymd{today};
    // Offsets count from today's month, not from the month shown before: one ahead, eleven back,
    // then today's again.
    for (int ahead : {0, 1, -11, 0}) {
      const auto shown = std::chrono::year_month{ymd.year(), ymd.month()} + std::chrono::months{ahead};
      const MonthCalendar calendar = monthCalendar(shown);
      month.reset(calendar, progress, today, std::nullopt);
      QVERIFY(month.rowCount() >= calendar.days);
      month.select(calendar.dayAt(3));
      month.select(std::nullopt);
    }
  }

  // The navigation follows the store: the Bible's entry comes and goes with its setting.
  void theNavigationEntries() {
    testing::ViewFixture f(nullptr, testing::testMoment());
    auto* nav = f.create<NavModel>("NavModel");
    QVERIFY(nav);
    Tested t(nav);
    const int rows = nav->rowCount();
    QVERIFY(rows > 0);
    for (bool bible : {true, false, true}) {
      // The expected count is worked out from the state after the update, so the test holds no
      // list of entries of its own.
      f.core().store().updateSettings({{"bibleVisible", bible}});
      QCOMPARE(nav->rowCount(), int(NavModel::entriesFor(f.core().state()).size()));
    }
    f.store().openScreen(ScreenIds::History);
    f.store().openScreen(ScreenIds::Typing);
  }

  // Opening and closing folders, files added and removed on disk, a project added and removed.
  void theProjectTreeInsertsAndRemovesJustWhatChanges() {
    ProjectTreeModel tree;
    Tested t(&tree);
    StoreState state;
    const std::string root = "/work/project";
    state.projects.push_back({root, "project", {file("a.cpp"), file("src/b.cpp"), file("src/deep/c.py")}});
    struct Step {
      const char* what;
      std::map<std::string, bool> expanded;
      int rows;
    };
    // Only visible rows count: the closed project is 1, opening it adds src and a.cpp, opening src
    // adds deep and b.cpp, and opening deep adds c.py, which makes 6. The last step folds
    // everything at once.
    const Step steps[] = {
        {"closed", {}, 1},
        {"project open", {{projectTreeKey(root), true}}, 3},
        {"folder open", {{projectTreeKey(root), true}, {folderTreeKey(root, "src"), true}}, 5},
        {"deeper", {{projectTreeKey(root), true}, {folderTreeKey(root, "src"), true}, {folderTreeKey(root, "src/deep"), true}}, 6},
        {"closed again", {}, 1},
    };
    for (const Step& step : steps) {
      state.treeExpanded = step.expanded;
      tree.update(state);
      QTRY_VERIFY(tree.settled());  // trees are built on a worker and installed in slices
      QVERIFY2(tree.rowCount() == step.rows, qPrintable(QString("%1: %2 rows").arg(step.what).arg(tree.rowCount())));
    }
    state.treeExpanded = steps[3].expanded;
    tree.update(state);
    // The file is added without waiting for the expansion just asked for, so this update may meet
    // one still under way; in the end src/d.cpp makes 7 rows.
    state.projects[0].files.push_back(file("src/d.cpp"));
    tree.update(state);
    QTRY_VERIFY(tree.settled());
    QCOMPARE(tree.rowCount(), 7);
    state.projects[0].files.erase(state.projects[0].files.begin());
    tree.update(state);
    QTRY_VERIFY(tree.settled());
    QCOMPARE(tree.rowCount(), 6);
    // The new project has no entry in treeExpanded and stays folded: one head row, its file not
    // shown.
    state.projects.push_back({"/work/other", "other", {file("x.rs")}});
    tree.update(state);
    QTRY_VERIFY(tree.settled());
    QCOMPARE(tree.rowCount(), 7);
    // The expansion keys of the removed projects stay in the state and must not bring back any
    // row.
    state.projects.clear();
    tree.update(state);
    QTRY_VERIFY(tree.settled());
    QCOMPARE(tree.rowCount(), 0);
  }
};

QTEST_MAIN(ModelTest)
#include "models_test.moc"
