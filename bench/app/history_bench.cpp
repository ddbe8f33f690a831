// The history screen over 2,000 stored tests with 60-second timelines: the time from a click on
// "history" to the first frame that shows the table, and the work of each frame while the table
// scrolls from its first row to its last (CPU time of the window's thread between two swapped
// frames, software rendering).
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
  bench::storeResults(data, 2000, [](int i) { return 1'760'000'000'000LL + i * 600'000LL; });
  std::printf("opening the database and reading %d rows: %.1f ms\n", storage::kAllLimit,
              bench::firstReadMs(data, storage::kAllLimit));
  const auto quillow = bench::startApp(data, "quillow-history-bench");
  if (!quillow) return 1;
  QQuickWindow* window = quillow->window();
  waitForFrame(window);

  auto tableRows = [](QQuickItem* root) -> QQuickItem* {
    QQuickItem* table = findItem(root, "historyTable");
    QQuickItem* rows = table && table->isVisible() ? findItem(table, "resultTableList") : nullptr;
    return rows && rows->property("count").toInt() > 0 ? rows : nullptr;
  };
  QQuickItem* list = bench::openTwice(*quillow, ScreenId::History, "historyView", "the table of 2000 rows", 100, tableRows);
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
  bench::reportFrameWork("scrolling the table end to end", work);
  return 0;
}
