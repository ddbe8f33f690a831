// SPDX-License-Identifier: GPL-3.0-or-later
// The progress screen over 5,000 stored tests spread over two years, with 60-second timelines:
// the time from a click on "progress" to the first frame that shows the year grid, and the work
// of each frame while the pointer moves from cell to cell of the grid and while cells are
// clicked (CPU time of the window's thread between two swapped frames, software rendering); and
// what the screen costs at rest.
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QQuickItem>
#include <cstdio>
#include <vector>

#include "screen_bench.hpp"

using namespace quillow;
using quillow::bench::findItem;
using quillow::bench::threadCpuMs;
using quillow::bench::waitForFrame;

namespace {

constexpr int kRows = 5000;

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

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  const qint64 apart = 2 * 365 * 86'400'000LL / kRows;  // about three and a half hours
  bench::storeResults(data, kRows, [&](int i) { return now - 60'000 - i * apart; });
  std::printf("opening the database and reading %d rows: %.1f ms\n", kRows,
              bench::firstReadMs(data, screenInfo(ScreenId::Progress).resultRows));
  const auto quillow = bench::startApp(data, "quillow-progress-bench");
  if (!quillow) return 1;
  QQuickWindow* window = quillow->window();
  waitForFrame(window);

  auto yearGrid = [](QQuickItem* root) -> QQuickItem* {
    QQuickItem* grid = findItem(root, "activityGrid");
    return grid && grid->isVisible() ? grid : nullptr;
  };
  QQuickItem* grid = bench::openTwice(*quillow, ScreenId::Progress, "progressView", "the year grid over 5000 rows", 150,
                                      yearGrid);
  if (!grid) return 1;

  // Let the entrances end, then move over the cells of every past day, one cell a frame (each
  // grows as the one before shrinks back), along the rows of the grid.
  QElapsedTimer rest;
  rest.start();
  while (rest.elapsed() < 1500) waitForFrame(window, 100);
  // At rest nothing moves but the decorative clock's steps.
  int frames = 0;
  const QMetaObject::Connection counting =
      QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
  double cpu = threadCpuMs();
  QEventLoop idle;
  QTimer::singleShot(3000, &idle, &QEventLoop::quit);
  idle.exec();
  QObject::disconnect(counting);
  std::printf("at rest for 3 s: %d frames, the window's thread busy %.1f ms\n", frames, threadCpuMs() - cpu);

  const QList<int> levels = grid->property("levels").value<QList<int>>();
  std::vector<int> cells;
  for (int row = 0; row < 7; ++row)
    for (int column = 0; column < 53; ++column)
      if (levels.value(column * 7 + row, -1) >= 0) cells.push_back(column * 7 + row);
  std::vector<double> hover;
  cpu = threadCpuMs();
  for (int cell : cells) {
    send(window, QEvent::MouseMove, centreOf(grid, cell), Qt::NoButton);
    waitForFrame(window, 100);
    const double now = threadCpuMs();
    hover.push_back(now - cpu);
    cpu = now;
  }
  if (grid->property("hoveredCell").toInt() != cells.back()) {
    std::printf("the pointer did not reach the grid's cells\n");
    return 1;
  }
  bench::reportFrameWork("moving over the year grid's cells", hover);

  // Clicking a cell every eight frames: the day's tiles, sources and sessions follow.
  std::vector<double> click;
  int chosen = -1;
  for (std::size_t i = 0; i < cells.size(); i += 9) {
    const QPointF at = centreOf(grid, chosen = cells[i]);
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
  if (grid->property("selectedCell").toInt() != chosen) {
    std::printf("the clicks did not choose the cells' days\n");
    return 1;
  }
  bench::reportFrameWork("clicking cells (eight frames after each click)", click);
  return 0;
}
