// SPDX-License-Identifier: GPL-3.0-or-later
// The results screen of a long test: 15,000 keystrokes on a 13,318-character text, typed over
// about 50 minutes of session time. Measures the time from the finishing keystroke to the first
// frame, the longest frame while the results screen opens, and the work of each frame while the
// replay plays at 4x (CPU time of the window's thread between two swapped frames, software
// rendering, one thread).
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <cstdio>
#include <vector>

#include "bench_window.hpp"
#include "viewmodels/replay_engine.hpp"
#include "items/timeline_chart_layer.hpp"


using namespace quillow;
using quillow::bench::findItem;
using quillow::bench::longProse;
using quillow::bench::percentile;
using quillow::bench::threadCpuMs;
using quillow::bench::waitForFrame;

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  const auto quillow = bench::startApp(data, "quillow-results-bench");
  if (!quillow) return 1;
  CoreServices& core = quillow->core();
  AppStore& store = core.store();
  QQuickWindow* window = quillow->window();

  store.updateSettings({{"mode", "custom"}, {"customIsCode", false}, {"customText", longProse().toStdString()}});
  waitForFrame(window);

  // Every 8th key wrong and fixed; 150 to 250 ms between keys.
  int i = 0;
  while (store.state().typedLength + 1 < store.state().target.size()) {
    core.skipClock(150 + (i * 37) % 100);
    if (i % 8 == 7) {
      store.type(U'#');
      store.backspace();
    } else {
      const char32_t next = store.state().target[store.state().typedLength];
      store.type(next);
    }
    ++i;
  }
  waitForFrame(window);
  core.skipClock(200);
  const char32_t last = store.state().target.back();
  QElapsedTimer timer;
  timer.start();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&last, 1));
  double syncMs = -1;
  auto probe = QObject::connect(window, &QQuickWindow::beforeSynchronizing, window, [&] {
    if (syncMs < 0) syncMs = timer.nsecsElapsed() / 1e6;
  }, Qt::DirectConnection);
  QCoreApplication::sendEvent(window, &press);
  const double handledMs = timer.nsecsElapsed() / 1e6;
  waitForFrame(window);
  const double firstFrameMs = timer.nsecsElapsed() / 1e6;
  QObject::disconnect(probe);
  const auto& s = store.state();
  std::printf("finished: %zu keystrokes, %zu characters, %.0f s of typing\n", s.keystrokes.size(), s.target.size(),
              s.result ? s.result->durationMs / 1000 : 0.0);
  std::printf("finishing keystroke -> first frame: %.1f ms (target <= 50 ms); the key handled after %.1f ms, the "
              "frame's sync began after %.1f ms\n",
              firstFrameMs, handledMs, syncMs);

  // Frames while the results screen comes in (its entrances take about 1 s; after them the window
  // draws only the decorative steps, a few a second, so later gaps are rest, not stalls).
  double longest = 0;
  QObject* engine = nullptr;
  QElapsedTimer opening;
  opening.start();
  while (opening.elapsed() < 2500 && (!engine || opening.elapsed() < 1100)) {
    QElapsedTimer frame;
    frame.start();
    waitForFrame(window);
    if (opening.elapsed() < 1100) longest = std::max(longest, frame.nsecsElapsed() / 1e6);
    if (!engine)
      if (QQuickItem* player = findItem(window->contentItem(), "replayPlayer"))
        engine = player->property("engine").value<QObject*>();
  }
  if (!engine) {
    std::printf("the results screen did not open\n");
    return 1;
  }
  std::printf("longest frame interval while the results screen comes in: %.1f ms\n", longest);

  // The screen at rest: what every frame costs without the replay (the decorative steps).
  std::vector<double> idle;
  double cpu0 = threadCpuMs();
  for (int k = 0; k < 30; ++k) {
    waitForFrame(window);
    const double now = threadCpuMs();
    idle.push_back(now - cpu0);
    cpu0 = now;
  }
  std::printf("results screen at rest: frame work p50 %.2f ms p99 %.2f ms\n", percentile(idle, 0.5), percentile(idle, 0.99));

  // The replay's own work per frame at 4x, on a simulated 60 Hz clock: the frame step (position,
  // marks, caret, clock text) plus painting the stage.
  {
    auto* stage = qobject_cast<QQuickPaintedItem*>(findItem(window->contentItem(), "replayStage"));
    auto* axes = qobject_cast<TimelineChartLayer*>(findItem(window->contentItem(), "chartAxes"));
    QImage canvas(stage->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    const ChartInputs inputs = axes->inputs();
    QImage chartCanvas(inputs.size.toSize(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> axesPaints, seriesPaints;
    for (int k = 0; k < 20; ++k) {
      chartCanvas.fill(Qt::transparent);
      QPainter painter(&chartCanvas);
      QElapsedTimer t;
      t.start();
      TimelineChartLayer::paintAxes(painter, inputs);
      axesPaints.push_back(t.nsecsElapsed() / 1e6);
      t.start();
      TimelineChartLayer::paintSeries(painter, inputs);
      seriesPaints.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("chart of %d seconds: axes paint (window thread) p50 %.2f ms, series paint (worker) p50 %.2f ms\n",
                int(inputs.timeline->size()), percentile(axesPaints, 0.5), percentile(seriesPaints, 0.5));
    QMetaObject::invokeMethod(engine, "seek", Q_ARG(int, 0));
    QMetaObject::invokeMethod(engine, "setSpeed", Q_ARG(qreal, 4));
    std::vector<double> steps;
    auto* replay = qobject_cast<ReplayEngine*>(engine);
    double clock = 0;
    replay->setSpeed(4);
    QMetaObject::invokeMethod(engine, "play");
    for (int k = 0; k < 3000 && replay->playing(); ++k) {
      clock += 1000.0 / 60;
      QElapsedTimer t;
      t.start();
      replay->frame(clock);
      canvas.fill(Qt::transparent);
      QPainter painter(&canvas);
      stage->paint(&painter);
      painter.end();
      steps.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("replay step + stage paint at 4x: %zu frames, p50 %.3f ms p99 %.3f ms max %.3f ms (target p99 <= 2 ms)\n",
                steps.size(), percentile(steps, 0.5), percentile(steps, 0.99), percentile(steps, 1.0));
    QMetaObject::invokeMethod(engine, "pause");
  }

  // Replay at 4x: CPU time of each frame. The keystroke count of each frame is reported too.
  QMetaObject::invokeMethod(engine, "setSpeed", Q_ARG(qreal, 4));
  QMetaObject::invokeMethod(engine, "play");
  std::vector<double> work;
  int framesPlayed = 0;
  double cpu = threadCpuMs();
  const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  while (framesPlayed < frames && engine->property("playing").toBool()) {
    waitForFrame(window);
    const double now = threadCpuMs();
    work.push_back(now - cpu);
    cpu = now;
    ++framesPlayed;
  }
  std::printf("replay at 4x: %d frames, position %d of %d; frame work p50 %.2f ms p99 %.2f ms max %.2f ms "
              "(target p99 <= 2 ms)\n",
              framesPlayed, engine->property("position").toInt(), engine->property("count").toInt(),
              percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));

  // Seeking across the whole range: each seek and the frame that shows it.
  std::vector<double> seeks;
  const int count = engine->property("count").toInt();
  for (int k = 0; k <= 40; ++k) {
    const int to = (k % 2 == 0) ? count * k / 40 : count - count * k / 40;
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(engine, "seek", Q_ARG(int, to));
    waitForFrame(window);
    seeks.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("seek anywhere -> frame: p50 %.1f ms max %.1f ms\n", percentile(seeks, 0.5), percentile(seeks, 1.0));
  return 0;
}
