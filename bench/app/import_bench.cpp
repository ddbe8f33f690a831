// SPDX-License-Identifier: GPL-3.0-or-later
// Importing an export of 100,000 tests (one in ten with its keystrokes) while typing on a
// 13,318-character text: the import's time, its peak resident memory above the idle window, and
// keystroke to displayed frame while it runs. `import_bench N` imports N tests instead.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "bench_window.hpp"
#include "formats/data_export.hpp"
#include "formats/json_forms.hpp"
#include "text/unicode.hpp"
#include "viewmodels/data_transfer.hpp"

using namespace quillow;
using quillow::bench::waitForFrame;

namespace {

// A 30-second test; every tenth with a recording of its 150 keys.
StoredTest sampleTest(int i) {
  StoredTest t;
  TestResult& r = t.result;
  // Tests lie one minute apart, and a higher i is a later test. The cast comes before the product
  // because i * 60'000 no longer fits a 32-bit int from i = 35,792 on.
  r.timestamp = 1'700'000'000'000LL + std::int64_t(i) * 60'000;
  r.mode = "time";
  r.modeLabel = "time 30";
  r.language = "english";
  r.wpm = 40 + i % 60;
  r.rawWpm = r.wpm + 4;
  r.accuracy = 88 + i % 12;
  r.consistency = 60 + i % 30;
  r.durationMs = 30'000;
  r.chars = {150 + i % 50, i % 7, 0, 0};
  for (int s = 1; s <= 30; ++s) r.timeline.push_back({s, r.wpm + s % 9, r.wpm, s % 6 == 0 ? 1 : 0});
  r.errorsByChar.at("e") = 1 + i % 3;
  r.errorsByChar.at("space") = i % 2;
  if (i % 10 == 0) {
    TestRecording rec;
    // Every sixth character is a space, so the words have five letters: test 0 begins "ahovc ".
    // Adding i shifts the letters from one recording to the next.
    for (int k = 0; k < 150; ++k) rec.text += char32_t(k % 6 == 5 ? U' ' : U'a' + (k * 7 + i) % 26);
    double ms = 0;
    for (std::size_t k = 0; k < rec.text.size(); ++k) {
      // Gaps run from 150 to 239 ms (150, 181, 212, 153, ...) and add up, so key times only rise.
      // The 150th key falls at 29,175 ms, inside the 30,000 ms of the test.
      ms += 150 + (k * 31) % 90;
      rec.keystrokes.push_back({ms, k, rec.text[k], rec.text[k], true});
    }
    t.recording = std::move(rec);
  }
  return t;
}

// Written test by test, as the export writes them, without holding them all.
bool writeExport(const QString& path, int count) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(R"({"format":"quillow-export","formatVersion":1,"exportedAt":1765900000000,"results":[)");
  // Counts down, so the newest test comes first and test 0 last. Only test 0 gets no comma after
  // it, which keeps the array valid JSON; a count of 0 leaves it empty.
  for (int i = count - 1; i >= 0; --i) {
    const StoredTest t = sampleTest(i);
    Json row = resultToJson(t.result);
    if (t.recording) {
      row["text"] = toUtf8(t.recording->text);
      row["keystrokes"] = keystrokesToJson(t.recording->keystrokes);
    }
    out.write(QByteArray::fromStdString(row.dump()));
    if (i > 0) out.write(",");
  }
  out.write(R"(],"keyStats":{},"favorites":[],"settings":{}})");
  return out.error() == QFileDevice::NoError;
}

// sendEvent delivers at once and takes no ownership, so both events can live on the stack and the
// window has handled them when this returns.
void send(QQuickWindow* window, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
  QCoreApplication::sendEvent(window, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  // Declared before the program object, so it is destroyed after it: the data folder, with the
  // export in it, is still there while the program shuts down.
  QTemporaryDir data;
  const auto started = bench::startApp(data, "quillow-import-bench");
  if (!started) return 1;
  QuillowApp& quillow = *started;
  const int count = argc > 1 ? std::atoi(argv[1]) : 100'000;

  const QString file = data.path() + "/export.json";
  if (!writeExport(file, count)) return 1;
  std::printf("export of %d tests: %.1f MB\n", count, double(QFile(file).size()) / 1e6);

  AppStore& store = quillow.core().store();
  store.updateSettings({{"mode", "custom"}, {"customIsCode", false}, {"customText", bench::longProse().toStdString()}});
  for (int i = 0; i < 20; ++i) waitForFrame(quillow.window(), 50);

  QQmlComponent component(qmlEngine(quillow.window()->contentItem()));
  component.setData("import Quillow\nDataTransfer {}", QUrl());
  // The caller owns what create returns. Being declared after the program object, it is destroyed
  // before the window whose QML engine it uses.
  std::unique_ptr<QObject> object(component.create(qmlContext(quillow.window()->contentItem())));
  auto* transfer = qobject_cast<DataTransfer*>(object.get());
  if (!transfer) {
    std::printf("could not make the data transfer: %s\n", qPrintable(component.errorString()));
    return 1;
  }
  // One key and its frame; the latency in ms, or nothing when no frame came.
  const auto typeOne = [&]() -> std::optional<double> {
    const auto& s = store.state();
    // Starts anew one character early, so the last one is never typed: with 13,318 characters this
    // happens at typedLength 13,317. The state is read again below because the text may have
    // changed.
    if (s.typedLength + 1 >= s.target.size()) store.newTest();
    const char32_t next = store.state().target[store.state().typedLength];
    QElapsedTimer key;
    key.start();
    send(quillow.window(), QString::fromUcs4(&next, 1));
    // A key without a frame within 100 ms has still been typed, but it adds no latency to the
    // figures.
    if (!waitForFrame(quillow.window(), 100)) return std::nullopt;
    return key.nsecsElapsed() / 1e6;
  };
  std::vector<double> before;
  for (int i = 0; i < 1000; ++i)
    if (auto ms = typeOne()) before.push_back(*ms);
  std::printf("keystroke to frame before the import: keys %zu  p50 %.2f ms  p99 %.2f ms\n", before.size(),
              bench::percentile(before, 0.5), bench::percentile(before, 0.99));

  // Read after the 1,000 keys above, so memory that typing alone takes is not counted as the
  // import's.
  const double idle = bench::residentMb();
  double peak = idle;
  std::vector<double> latency;
  QElapsedTimer total;
  total.start();
  transfer->importFromPath(file);
  // Each key waits in an event loop, which keeps the window's events running during the import.
  // Memory is read once per key, with or without a frame, and the end of the import is noticed
  // only after the current key's wait, up to 100 ms later.
  while (transfer->busy()) {
    if (auto ms = typeOne()) latency.push_back(*ms);
    peak = std::max(peak, bench::residentMb());
  }
  const double seconds = total.nsecsElapsed() / 1e9;
  std::printf("%s\n", qPrintable(transfer->message()));
  std::printf("import of %d tests: %.1f s; resident memory peak %+.1f MB above the idle window (%.1f -> %.1f MB, "
              "target <= 100 MB)\n",
              count, seconds, peak - idle, idle, peak);
  // If the import ends before the first key, the list is empty and percentile gives 0 for both
  // figures.
  std::printf("keystroke to frame during the import: keys %zu  p50 %.2f ms  p99 %.2f ms (target p99 <= 16 ms)\n",
              latency.size(), bench::percentile(latency, 0.5), bench::percentile(latency, 0.99));
  return transfer->failed() ? 1 : 0;
}
