// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the whole-program benchmarks of the screens that read the stored tests: storing tests,
// timing the database's first read, and timing the opening of a screen.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <functional>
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

// Opens `screen` as a click on its navigation entry does and waits for the first frame in which
// `shown` finds, under the window's content, what the screen shows once its rows are in (nullptr
// until then); goes back to typing and does it again. Prints both openings: when the view
// appeared (after the leaving screen's 160 ms transition) and when `content` did, and how much of
// that time the window's thread was at work. Returns the
// item found the second time, or nullptr when it did not show within 5 s.
inline QQuickItem* openTwice(QuillowApp& quillow, ScreenId screen, const char* viewName, const char* content,
                             int targetMs, const std::function<QQuickItem*(QQuickItem* root)>& shown) {
  QQuickWindow* window = quillow.window();
  QQuickItem* found = nullptr;
  for (const char* label : {"first opening", "second opening"}) {
    if (found) {
      quillow.core().store().openScreen(ScreenId::Typing);
      for (int k = 0; k < 40; ++k) waitForFrame(window, 100);
    }
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadCpuMs();
    quillow.core().store().openScreen(screen);
    double viewMs = -1, shownMs = -1;
    while (shownMs < 0 && timer.elapsed() < 5000) {
      waitForFrame(window, 100);
      if (viewMs < 0 && findItem(window->contentItem(), viewName)) viewMs = timer.nsecsElapsed() / 1e6;
      if ((found = shown(window->contentItem()))) shownMs = timer.nsecsElapsed() / 1e6;
    }
    if (!found) {
      std::printf("%s did not appear\n", content);
      return nullptr;
    }
    const std::string_view key = screenInfo(screen).key;
    std::printf("%s: click on %.*s -> first frame with %s: %.1f ms (the window's thread busy %.1f ms of it); the "
                "view appeared after %.1f ms (the leaving screen's transition takes 160 ms), its content %.1f ms later "
                "(target <= %d ms)\n",
                label, int(key.size()), key.data(), content, shownMs, threadCpuMs() - cpuStart, viewMs,
                shownMs - viewMs, targetMs);
  }
  return found;
}

// The work of each frame in `work`: how many, the median, the 99th percentile and the longest.
inline void reportFrameWork(const char* what, const std::vector<double>& work) {
  std::printf("%s: %zu frames, frame work p50 %.2f ms p99 %.2f ms max %.2f ms (target p99 <= 8 ms)\n", what,
              work.size(), percentile(work, 0.5), percentile(work, 0.99), percentile(work, 1.0));
}

}  // namespace quillow::bench
