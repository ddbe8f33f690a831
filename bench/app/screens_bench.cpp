// The screens that read the stored results, over 2,000 stored tests with 60-second timelines: the
// time from choosing the screen to the first frame that shows its content (history: the table;
// key analysis: the heatmap and the chart), and the work of each frame while the history table
// scrolls from its first row to its last (CPU time of the window's thread between two swapped
// frames, software rendering).
#include <QElapsedTimer>
#include <QQuickItem>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_window.hpp"
#include "navigation/screens.hpp"
#include "results_database.hpp"

using namespace quillow;
using quillow::bench::findItem;
using quillow::bench::percentile;
using quillow::bench::threadCpuMs;
using quillow::bench::waitForFrame;

namespace {

void seed(const QTemporaryDir& data, int rows) {
  storage::ResultsDatabase db(data.path().toStdString(), storage::Durability::Normal);
  for (int i = 0; i < rows; ++i) {
    TestResult r;
    r.timestamp = 1'760'000'000'000LL + i * 600'000LL;
    r.mode = "time";
    r.modeLabel = "time 60";
    r.language = "english";
    r.wpm = 40 + (i * 13) % 60;
    r.rawWpm = r.wpm + 5;
    r.accuracy = 88 + i % 12;
    r.consistency = 70 + i % 20;
    r.durationMs = 60000;
    r.chars = {300, i % 9, 0, 0};
    r.invalid = i % 50 == 0;
    for (int s = 1; s <= 60; ++s) r.timeline.push_back({s, r.wpm + s % 7, r.wpm, s % 5 == 0 ? 1 : 0});
    r.errorsByChar.at("e") = i % 4;
    db.addResult(r);
  }
  db.flush();
}

// Opening the database and reading the rows the history reads, as its first operation.
double readMs(const QTemporaryDir& data) {
  storage::ResultsDatabase db(data.path().toStdString());
  QElapsedTimer t;
  t.start();
  db.allResults(storage::kAllLimit, [](std::vector<TestResult>) {});
  db.flush();
  return t.nsecsElapsed() / 1e6;
}

// Chooses `screen` as its navigation entry does and waits for the first frame in which `ready`
// holds; prints when the view appeared and when it was ready.
bool openScreen(QuillowApp& quillow, ScreenId screen, const char* view, const char* label,
                const std::function<bool(QQuickItem*)>& ready) {
  QQuickWindow* window = quillow.window();
  QElapsedTimer timer;
  timer.start();
  quillow.core().store().openScreen(screen);
  double viewMs = -1, readyMs = -1;
  while (readyMs < 0 && timer.elapsed() < 5000) {
    waitForFrame(window, 100);
    QQuickItem* root = findItem(window->contentItem(), view);
    if (root && viewMs < 0) viewMs = timer.nsecsElapsed() / 1e6;
    if (root && ready(root)) readyMs = timer.nsecsElapsed() / 1e6;
  }
  if (readyMs < 0) {
    std::printf("%s: the screen did not show its content\n", label);
    return false;
  }
  std::printf("%s: choosing the screen -> first frame with its content: %.1f ms; the view appeared after %.1f ms "
              "(the leaving screen's transition takes 160 ms), its content %.1f ms later\n",
              label, readyMs, viewMs, readyMs - viewMs);
  return true;
}

bool historyTableShown(QQuickItem* view) {
  QQuickItem* table = findItem(view, "historyTable");
  QQuickItem* list = table && table->isVisible() ? findItem(table, "resultTableList") : nullptr;
  return list && list->property("count").toInt() > 0;
}

bool analysisShown(QQuickItem* view) {
  QQuickItem* plot = findItem(view, "speedChartPlot");
  return findItem(view, "heatKey-m") && plot && plot->property("count").toInt() > 1;
}

void backToTyping(QuillowApp& quillow) {
  quillow.core().store().setScreen("typing");
  for (int k = 0; k < 40; ++k) waitForFrame(quillow.window(), 100);
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  seed(data, 2000);
  std::printf("opening the database and reading %d rows: %.1f ms\n", storage::kAllLimit, readMs(data));
  const auto quillow = bench::startApp(data, "quillow-history-bench");
  if (!quillow) return 1;
  QQuickWindow* window = quillow->window();
  waitForFrame(window);

  // Each screen twice: the first opening builds its view's types if they were not compiled yet.
  for (const char* label : {"analysis, first opening", "analysis, second opening"}) {
    if (!openScreen(*quillow, ScreenId::Analysis, "analysisView", label, analysisShown)) return 1;
    backToTyping(*quillow);
  }
  for (const char* label : {"history, first opening", "history, second opening"}) {
    backToTyping(*quillow);
    if (!openScreen(*quillow, ScreenId::History, "historyView", label, historyTableShown)) return 1;
  }
  QQuickItem* list = findItem(findItem(window->contentItem(), "historyTable"), "resultTableList");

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
  std::printf("scrolling the table end to end: %zu frames, frame work p50 %.2f ms p99 %.2f ms max %.2f ms "
              "(target p99 <= 8 ms)\n",
              work.size(), percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
  return 0;
}
