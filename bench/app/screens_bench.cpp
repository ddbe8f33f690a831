// SPDX-License-Identifier: GPL-3.0-or-later
// The history, key analysis and practice screens over 2,000 stored tests with 60-second timelines
// (300 of them practice runs): the time from choosing the screen to the first frame that shows its
// content (key analysis: the heatmap and the chart; practice: the lessons and the chart of the
// practice runs; history: the table), and the work of each frame while the history table scrolls
// from its first row to its last (CPU time of the window's thread between two swapped frames,
// software rendering); then a click on the newest row, a test kept with 15,000 keystrokes, to the
// first frame of its results screen.
#include <QElapsedTimer>
#include <QQuickItem>
#include <cstdio>
#include <vector>

#include "screen_bench.hpp"

using namespace quillow;
using quillow::bench::findItem;
using quillow::bench::threadCpuMs;
using quillow::bench::waitForFrame;

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  bench::storeResults(data, 1700, [](int i) { return 1'760'000'000'000LL + i * 600'000LL; });
  {
    storage::ResultsDatabase db(data.path().toStdString(), storage::Durability::Normal);
    for (int i = 0; i < 300; ++i) {
      TestResult r;
      r.timestamp = 1'761'100'000'000LL + i * 600'000LL;
      r.mode = "practice";
      r.modeLabel = "practice L" + std::to_string(1 + i % 23) + (i % 3 ? " keys" : " words");
      r.language = "practice";
      r.wpm = 20 + (i * 7) % 50;
      r.accuracy = 85 + i % 15;
      r.durationMs = 40000;
      for (int sec = 1; sec <= 40; ++sec) r.timeline.push_back({sec, r.wpm + sec % 5, r.wpm, sec % 7 == 0 ? 1 : 0});
      db.addResult(r);
    }
    // The newest: a long test kept with 15,000 keystrokes (6,000 accepted, 9,000 wrong).
    TestResult r;
    r.timestamp = 1'762'000'000'000LL;
    r.mode = "custom";
    r.modeLabel = "custom";
    r.language = "custom";
    r.wpm = 60;
    r.accuracy = 40;
    r.durationMs = 1'200'000;
    for (int sec = 1; sec <= 1200; ++sec) r.timeline.push_back({sec, 62, 60, sec % 2});
    TestRecording rec;
    while (rec.text.size() < 13'318) rec.text += U"the quick brown fox jumps over the lazy dog ";
    double t = 0;
    for (std::size_t i = 0; i < 6000; ++i) {
      for (int wrong = 0; wrong < (i % 2 ? 2 : 1); ++wrong, t += 40) rec.keystrokes.push_back({t, i, rec.text[i], U'#', false});
      rec.keystrokes.push_back({t += 90, i, rec.text[i], rec.text[i], true});
    }
    rec.keystrokes.resize(15'000);
    db.addResult(r, rec, {});
    db.flush();
  }
  std::printf("opening the database and reading 2000 rows: %.1f ms\n",
              bench::firstReadMs(data, screenInfo(ScreenId::History).resultRows));
  const auto quillow = bench::startApp(data, "quillow-screens-bench");
  if (!quillow) return 1;
  QQuickWindow* window = quillow->window();
  waitForFrame(window);

  auto analysisShown = [](QQuickItem* root) -> QQuickItem* {
    QQuickItem* plot = findItem(root, "speedChartPlot");
    return findItem(root, "heatKey-m") && plot && plot->property("count").toInt() > 1 ? plot : nullptr;
  };
  if (!bench::openTwice(*quillow, ScreenId::Analysis, "analysisView", "the heatmap and the chart", 100,
                        analysisShown))
    return 1;
  auto practiceShown = [](QQuickItem* root) -> QQuickItem* {
    QQuickItem* chart = findItem(root, "practiceChart");
    QQuickItem* plot = chart && chart->isVisible() ? findItem(chart, "speedChartPlot") : nullptr;
    return findItem(root, "lesson-1") && plot && plot->property("count").toInt() > 1 ? plot : nullptr;
  };
  if (!bench::openTwice(*quillow, ScreenId::Practice, "practiceView", "the lessons and the practice runs' chart", 100,
                        practiceShown))
    return 1;
  auto historyTable = [](QQuickItem* root) -> QQuickItem* {
    QQuickItem* table = findItem(root, "historyTable");
    QQuickItem* list = table && table->isVisible() ? findItem(table, "resultTableList") : nullptr;
    return list && list->property("count").toInt() > 0 ? list : nullptr;
  };
  QQuickItem* list = bench::openTwice(*quillow, ScreenId::History, "historyView", "the table of 2000 rows", 100,
                                      historyTable);
  if (!list) return 1;

  // Let the entrances end, then scroll end to end, 24 px a frame (a wheel's pace).
  QElapsedTimer rest;
  rest.start();
  while (rest.elapsed() < 1200) waitForFrame(window, 100);
  const qreal end = list->property("contentHeight").toReal() - list->height();
  std::vector<double> work;
  double cpu = threadCpuMs();
  for (qreal y = 24; y <= end + 24; y += 24) {
    list->setProperty("contentY", std::min(y, end));
    waitForFrame(window);
    const double now = threadCpuMs();
    work.push_back(now - cpu);
    cpu = now;
  }
  bench::reportFrameWork("scrolling the history table end to end", work);

  // A click on the newest row: the recording is read, the results screen replaces the history.
  QObject* overview = findItem(window->contentItem(), "historyView")->findChild<QObject*>("historyOverview");
  QElapsedTimer timer;
  timer.start();
  QMetaObject::invokeMethod(overview, "openRow", Q_ARG(int, 0));
  double screenMs = -1;
  while (screenMs < 0 && timer.elapsed() < 5000) {
    waitForFrame(window, 100);
    if (findItem(window->contentItem(), "resultsScreen")) screenMs = timer.nsecsElapsed() / 1e6;
  }
  if (screenMs < 0 || quillow->core().state().keystrokes.size() != 15'000) {
    std::printf("the past test's results did not appear\n");
    return 1;
  }
  std::printf("click on a history row kept with 15000 keystrokes -> first frame of its results screen: %.1f ms "
              "(the leaving screen's transition takes 160 ms; target <= 100 ms after it)\n",
              screenMs);
  return 0;
}
