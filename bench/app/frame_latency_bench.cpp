// SPDX-License-Identifier: GPL-3.0-or-later
// Keystroke to displayed frame: from handing a key event to the window until the swap of the
// frame that shows it, with Qt Quick's software renderer, on a 13,318-character text (and on a
// lesson of the practice view, and on the longest Bible chapter, whose opening is timed too).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_window.hpp"
#include "navigation/screens.hpp"


using namespace quillow;
using quillow::bench::longProse;
using quillow::bench::waitForFrame;

namespace {

void send(QQuickWindow* window, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &release);
}

QString longCode() {
  return bench::repeatedTo(
      "def total(items):\n    result = 0\n    for item in items:\n        if item.price > 0:\n"
      "            result += item.price * item.count\n    return result\n\n",
      bench::kLongTextLength);
}

// Types `keys` characters of the text (every 25th key a wrong one, then its deletion) and
// returns the latency of each key in milliseconds.
std::vector<double> measure(QuillowApp& app, int keys) {
  QQuickWindow* window = app.window();
  CoreServices& core = app.core();
  std::vector<double> ms;
  QElapsedTimer timer;
  for (int i = 0; i < keys; ++i) {
    const auto& s = core.state();
    const char32_t next = s.target[s.typedLength];
    const bool wrong = i % 25 == 24;
    timer.start();
    if (wrong) send(window, Qt::Key_unknown, "#");
    else if (next == U'\n') send(window, Qt::Key_Return, "\r");
    else send(window, Qt::Key_unknown, QString::fromUcs4(&next, 1));
    if (!waitForFrame(window)) continue;
    ms.push_back(timer.nsecsElapsed() / 1e6);
    if (wrong) {
      send(window, Qt::Key_Backspace, "\b");
      waitForFrame(window);
    }
  }
  return ms;
}

void report(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, std::size_t(q * ms.size()))]; };
  std::printf("%-34s keys %zu  p50 %.2f ms  p99 %.2f ms  max %.2f ms (target p99 <= 8 ms)\n", what, ms.size(),
              at(0.5), at(0.99), ms.back());
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  const auto started = bench::startApp(data, "quillow-frame-bench");
  if (!started) return 1;
  QuillowApp& quillow = *started;
  const int keys = argc > 1 ? std::atoi(argv[1]) : 600;

  quillow.core().store().updateSettings({{"mode", "custom"}, {"customIsCode", false}, {"customText", longProse().toStdString()}});
  waitForFrame(quillow.window());
  report("prose view, 13,318 characters", measure(quillow, keys));

  quillow.core().store().updateSettings({{"mode", "custom"}, {"customIsCode", true}, {"customText", longCode().toStdString()}});
  waitForFrame(quillow.window());
  report("code view, 13,318 characters", measure(quillow, keys));

  quillow.core().store().updateSettings({{"mode", "words"}, {"wordsOption", 25}});
  waitForFrame(quillow.window());
  report("prose view, 25 words", measure(quillow, 120));

  // The practice view redraws its live figures and the keyboard's lit key with each key.
  quillow.core().store().openScreen(ScreenId::Practice);
  for (int i = 0; i < 60; ++i) waitForFrame(quillow.window(), 100);
  report("practice view, lesson 1", measure(quillow, 80));

  // The Bible section: the text is read on its worker at the first entry; then the longest
  // chapter is opened from the lab and typed.
  AppStore& store = quillow.core().store();
  const double rssBefore = bench::residentMb();
  store.updateSettings({{"bibleVisible", true}});
  store.openScreen(ScreenId::Bible);
  QElapsedTimer loading;
  loading.start();
  while (store.state().modeLabel.rfind("bible ", 0) != 0 && loading.elapsed() < 5000) waitForFrame(quillow.window(), 50);
  for (int i = 0; i < 30; ++i) waitForFrame(quillow.window(), 100);
  std::printf("bible text loaded: resident memory %+.1f MB (%.1f -> %.1f MB)\n", bench::residentMb() - rssBefore,
              rssBefore, bench::residentMb());
  std::vector<double> opening;
  for (int i = 0; i < 15; ++i) {
    store.openBibleChapter("Ge", 1);  // in between, so that each opening lays out the long text anew
    for (int j = 0; j < 10; ++j) waitForFrame(quillow.window(), 100);
    QElapsedTimer timer;
    timer.start();
    store.openBibleChapter("Ps", 119);
    if (!waitForFrame(quillow.window())) continue;
    opening.push_back(timer.nsecsElapsed() / 1e6);
    for (int j = 0; j < 10; ++j) waitForFrame(quillow.window(), 100);
  }
  std::printf("%-34s runs %zu  median %.2f ms  max %.2f ms (target <= 50 ms)\n", "open Psalm 119 to first frame",
              opening.size(), bench::percentile(opening, 0.5), *std::max_element(opening.begin(), opening.end()));
  store.openBibleChapter("Ps", 119);
  for (int i = 0; i < 10; ++i) waitForFrame(quillow.window(), 100);
  report("bible view, Psalm 119", measure(quillow, keys));
  return 0;
}
