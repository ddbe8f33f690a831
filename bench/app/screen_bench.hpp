// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the whole-program benchmarks of the screens that read the stored tests: storing tests,
// timing the database's first read, and timing the opening of a screen.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_window.hpp"
#include "navigation/screens.hpp"
#include "results_database.hpp"

namespace quillow::bench {

// Stores `count` one-minute tests with their per-second timelines in the data folder; test i
// finished at `finishedAt(i)` (ms since 1970). Speeds, accuracy and errors vary; one in 50 is
// invalid.
inline void storeResults(const QTemporaryDir& data, int count, const std::function<std::int64_t(int)>& finishedAt) {
  storage::ResultsDatabase db(data.path().toStdString(), storage::Durability::Normal);
  for (int i = 0; i < count; ++i) {
    TestResult r;
    r.timestamp = finishedAt(i);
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

// Opening the database and reading its newest `limit` rows as its first operation, in ms.
inline double firstReadMs(const QTemporaryDir& data, int limit) {
  storage::ResultsDatabase db(data.path().toStdString());
  QElapsedTimer t;
  t.start();
  db.allResults(limit, [](std::vector<TestResult>) {});
  db.flush();
  return t.nsecsElapsed() / 1e6;
}

// The window thread's work of each frame (CPU time between two swapped frames), split into what
// came before the animations were advanced and the rest (events, timers, views created), the
// animations and the polish, the scene graph's sync and the rendering. Software rendering: all of
// it runs on the window's thread.
class FrameRecorder {
 public:
  struct Frame {
    double total = 0, events = 0, polish = 0, sync = 0, render = 0;
  };
  explicit FrameRecorder(QQuickWindow* window) : window_(window) {
    const auto on = [this](auto signal, double* mark) {
      connections_.push_back(QObject::connect(window_, signal, window_, [mark] { *mark = threadCpuMs(); },
                                              Qt::DirectConnection));
    };
    on(&QQuickWindow::afterAnimating, &animated_);
    on(&QQuickWindow::beforeSynchronizing, &polished_);
    on(&QQuickWindow::afterSynchronizing, &synced_);
    on(&QQuickWindow::afterRendering, &rendered_);
    connections_.push_back(QObject::connect(
        window_, &QQuickWindow::frameSwapped, window_,
        [this] {
          const double now = threadCpuMs();
          if (last_ >= 0)
            frames_.push_back({now - last_, animated_ - last_, polished_ - animated_, synced_ - polished_, rendered_ - synced_});
          last_ = now;
        },
        Qt::DirectConnection));
    last_ = threadCpuMs();
  }
  ~FrameRecorder() {
    for (const auto& c : connections_) QObject::disconnect(c);
  }
  // Runs frames for `ms` ms.
  void runFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) waitForFrame(window_, 100);
  }
  const std::vector<Frame>& frames() const { return frames_; }
  // "longest frame N ms (events and creation a, animations and polish b, sync c, render d)".
  std::string longest() const {
    Frame worst;
    for (const Frame& f : frames_)
      if (f.total > worst.total) worst = f;
    char text[200];
    std::snprintf(text, sizeof text,
                  "longest frame %.1f ms (events and creation %.1f, animations and polish %.1f, sync %.1f, render %.1f; "
                  "target <= 16 ms)",
                  worst.total, worst.events, worst.polish, worst.sync, worst.render);
    return text;
  }

 private:
  QQuickWindow* window_;
  std::vector<QMetaObject::Connection> connections_;
  std::vector<Frame> frames_;
  double last_ = -1, animated_ = 0, polished_ = 0, synced_ = 0, rendered_ = 0;
};

// How long the entrances of a screen run after its content has shown.
inline constexpr int kEntranceMs = 600;

// Opens `screen` as a click on its navigation entry does and waits for the first frame in which
// `shown` finds, under the window's content, what the screen shows once its rows are in (nullptr
// until then); goes back to typing and does it again. Prints both openings: when the view
// appeared (after the leaving screen's 160 ms transition) and when `content` did, how much of
// that time the window's thread was at work, and the longest frame of the whole change (its
// entrances included), and of each change back to typing. Returns the item found the second
// time, or nullptr when it did not show within 5 s.
inline QQuickItem* openTwice(QuillowApp& quillow, ScreenId screen, const char* viewName, const char* content,
                             int targetMs, const std::function<QQuickItem*(QQuickItem* root)>& shown) {
  QQuickWindow* window = quillow.window();
  QQuickItem* found = nullptr;
  const std::string_view key = screenInfo(screen).key;
  for (const char* label : {"first opening", "second opening"}) {
    if (found) {
      FrameRecorder back(window);
      quillow.core().store().openScreen(ScreenId::Typing);
      back.runFor(160 + 2 * kEntranceMs);
      std::printf("  back to typing from %.*s: %s\n", int(key.size()), key.data(), back.longest().c_str());
      for (int k = 0; k < 20; ++k) waitForFrame(window, 100);
    }
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    FrameRecorder change(window);
    quillow.core().store().openScreen(screen);
    double viewMs = -1, shownMs = -1;
    while (shownMs < 0 && timer.elapsed() < 5000) {
      waitForFrame(window, 100);
      // Shown: the view is no longer built out of sight.
      QQuickItem* view = findItem(window->contentItem(), viewName);
      if (viewMs < 0 && view && view->isVisible()) viewMs = timer.nsecsElapsed() / 1e6;
      if (view && view->isVisible() && (found = shown(window->contentItem()))) shownMs = timer.nsecsElapsed() / 1e6;
    }
    if (!found) {
      std::printf("%s did not appear\n", content);
      return nullptr;
    }
    const double busyMs = threadCpuMs() - cpuStart;
    change.runFor(kEntranceMs);
    std::printf("%s: click on %.*s -> first frame with %s: %.1f ms (the window's thread busy %.1f ms of it); the "
                "view appeared after %.1f ms (the leaving screen's transition takes 160 ms), its content %.1f ms later "
                "(target <= %d ms); of the change: %s\n",
                label, int(key.size()), key.data(), content, shownMs, busyMs, viewMs, shownMs - viewMs, targetMs,
                change.longest().c_str());
  }
  return found;
}

// The work of each frame in `work`: how many, the median, the 99th percentile and the longest.
inline void reportFrameWork(const char* what, const std::vector<double>& work) {
  std::printf("%s: %zu frames, frame work p50 %.2f ms p99 %.2f ms max %.2f ms (target p99 <= 8 ms)\n", what,
              work.size(), percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
}

}  // namespace quillow::bench
