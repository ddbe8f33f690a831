// The history and key analysis screens over 2,000 stored tests with 60-second timelines: the time
// from choosing the screen to the first frame that shows its content (key analysis: the heatmap
// and the chart; history: the table), and the work of each frame while the history table scrolls
// from its first row to its last (CPU time of the window's thread between two swapped frames,
// software rendering).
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
  return 0;
}
