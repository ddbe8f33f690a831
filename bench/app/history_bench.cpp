// The history screen over 2,000 stored tests with 60-second timelines: the time from a click on
// "history" to the first frame that shows the table, and the work of each frame while the table
// scrolls from its first row to its last (CPU time of the window's thread between two swapped
// frames, software rendering).
#include <QElapsedTimer>
#include <QQuickItem>
#include <cstdio>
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

// Opens the history as a click on its navigation entry does and waits for the first frame that
// shows the table's rows; prints when the view appeared and when its rows did.
QQuickItem* openHistory(QuillowApp& quillow, const char* label) {
  QQuickWindow* window = quillow.window();
  QElapsedTimer timer;
  timer.start();
  quillow.core().store().openScreen(ScreenId::History);
  double viewMs = -1, tableMs = -1;
  QQuickItem* list = nullptr;
  while (tableMs < 0 && timer.elapsed() < 5000) {
    waitForFrame(window, 100);
    QQuickItem* table = findItem(window->contentItem(), "historyTable");
    if (table && viewMs < 0) viewMs = timer.nsecsElapsed() / 1e6;
    if (table && table->isVisible()) {
      list = findItem(table, "resultTableList");
      if (list && list->property("count").toInt() > 0) tableMs = timer.nsecsElapsed() / 1e6;
    }
  }
  if (tableMs < 0) {
    std::printf("the history table did not appear\n");
    return nullptr;
  }
  std::printf("%s: click on history -> first frame with the table of %d rows: %.1f ms; the view appeared after "
              "%.1f ms (the leaving screen's transition takes 160 ms), its rows %.1f ms later (target <= 100 ms)\n",
              label, list->property("count").toInt(), tableMs, viewMs, tableMs - viewMs);
  return list;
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

  QQuickItem* list = openHistory(*quillow, "first opening");
  if (!list) return 1;
  quillow->core().store().openScreen(ScreenId::Typing);
  for (int k = 0; k < 40; ++k) waitForFrame(window, 100);
  list = openHistory(*quillow, "second opening");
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
  std::printf("scrolling the table end to end: %zu frames, frame work p50 %.2f ms p99 %.2f ms max %.2f ms "
              "(target p99 <= 8 ms)\n",
              work.size(), percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
  return 0;
}
