// The progress screen over 5,000 stored tests spread over two years, with 60-second timelines:
// the time from a click on "progress" to the first frame that shows the year grid, and the work
// of each frame while the pointer moves from cell to cell of the grid and while cells are
// clicked (CPU time of the window's thread between two swapped frames, software rendering).
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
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

constexpr int kRows = 5000;

void seed(const QTemporaryDir& data) {
  storage::ResultsDatabase db(data.path().toStdString(), storage::Durability::Normal);
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 apart = 2 * 365 * 86'400'000LL / kRows;  // about three and a half hours
  for (int i = 0; i < kRows; ++i) {
    TestResult r;
    r.timestamp = now - 60'000 - i * apart;
    r.mode = "time";
    r.modeLabel = i % 3 == 0 ? "words 25" : "time 60";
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

// Opening the database and reading the rows the progress reads, as its first operation.
double readMs(const QTemporaryDir& data) {
  storage::ResultsDatabase db(data.path().toStdString());
  QElapsedTimer t;
  t.start();
  db.allResults(screenInfo(ScreenId::Progress).resultRows, [](std::vector<TestResult>) {});
  db.flush();
  return t.nsecsElapsed() / 1e6;
}

// Opens the progress as a click on its navigation entry does and waits for the first frame that
// shows the year grid; prints when the view appeared and when its content did.
QQuickItem* openProgress(QuillowApp& quillow, const char* label) {
  QQuickWindow* window = quillow.window();
  QElapsedTimer timer;
  timer.start();
  quillow.core().store().openScreen(ScreenId::Progress);
  double viewMs = -1, gridMs = -1;
  QQuickItem* grid = nullptr;
  while (gridMs < 0 && timer.elapsed() < 5000) {
    waitForFrame(window, 100);
    if (viewMs < 0 && findItem(window->contentItem(), "progressView")) viewMs = timer.nsecsElapsed() / 1e6;
    grid = findItem(window->contentItem(), "activityGrid");
    if (grid && grid->isVisible() && grid->property("levels").value<QList<int>>().size() > 0)
      gridMs = timer.nsecsElapsed() / 1e6;
  }
  if (gridMs < 0) {
    std::printf("the year grid did not appear\n");
    return nullptr;
  }
  std::printf("%s: click on progress -> first frame with the year grid over %d rows: %.1f ms; the view appeared "
              "after %.1f ms (the leaving screen's transition takes 160 ms), its content %.1f ms later "
              "(target <= 150 ms)\n",
              label, kRows, gridMs, viewMs, gridMs - viewMs);
  return grid;
}

void send(QQuickWindow* window, QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, at, window->mapToGlobal(at.toPoint()),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &event);
}

QPointF centreOf(QQuickItem* grid, int cell) {
  QRectF rect;
  QMetaObject::invokeMethod(grid, "cellRect", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, cell));
  return grid->mapToScene(rect.center());
}

void report(const char* what, const std::vector<double>& work) {
  std::printf("%s: %zu frames, frame work p50 %.2f ms p99 %.2f ms max %.2f ms (target p99 <= 8 ms)\n", what,
              work.size(), percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  seed(data);
  std::printf("opening the database and reading %d rows: %.1f ms\n", kRows, readMs(data));
  const auto quillow = bench::startApp(data, "quillow-progress-bench");
  if (!quillow) return 1;
  QQuickWindow* window = quillow->window();
  waitForFrame(window);

  QQuickItem* grid = openProgress(*quillow, "first opening");
  if (!grid) return 1;
  quillow->core().store().openScreen(ScreenId::Typing);
  for (int k = 0; k < 40; ++k) waitForFrame(window, 100);
  grid = openProgress(*quillow, "second opening");
  if (!grid) return 1;

  // Let the entrances end, then move over the cells of every past day, one cell a frame (each
  // grows as the one before shrinks back), along the rows of the grid.
  QElapsedTimer rest;
  rest.start();
  while (rest.elapsed() < 1500) waitForFrame(window, 100);
  const QList<int> levels = grid->property("levels").value<QList<int>>();
  std::vector<int> cells;
  for (int row = 0; row < 7; ++row)
    for (int column = 0; column < 53; ++column)
      if (levels.value(column * 7 + row, -1) >= 0) cells.push_back(column * 7 + row);
  std::vector<double> hover;
  double cpu = threadCpuMs();
  for (int cell : cells) {
    send(window, QEvent::MouseMove, centreOf(grid, cell), Qt::NoButton);
    waitForFrame(window, 100);
    const double now = threadCpuMs();
    hover.push_back(now - cpu);
    cpu = now;
  }
  report("moving over the year grid's cells", hover);

  // Clicking a cell every eight frames: the day's tiles, sources and sessions follow.
  std::vector<double> click;
  for (std::size_t i = 0; i < cells.size(); i += 9) {
    const QPointF at = centreOf(grid, cells[i]);
    cpu = threadCpuMs();
    send(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
    for (int frame = 0; frame < 8; ++frame) {
      waitForFrame(window, 100);
      const double now = threadCpuMs();
      click.push_back(now - cpu);
      cpu = now;
    }
  }
  report("clicking cells (eight frames after each click)", click);
  return 0;
}
