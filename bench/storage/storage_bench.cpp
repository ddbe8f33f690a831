// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the progress view's 5,000 rows, saving a long half-typed test to prefs.json, the room a
// kept test takes, and exporting and importing 10,000 tests with their keystrokes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <future>
#include <memory>

#include "preference_store.hpp"
#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
#include "formats/json_forms.hpp"
#include "results_database.hpp"

namespace {

using namespace quillow;
using namespace quillow::storage;
namespace fs = std::filesystem;

// A folder of its own under the temporary directory, removed at exit.
struct BenchFolder {
  fs::path path;
  BenchFolder() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string; path is taken from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "quillow-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~BenchFolder() {
    // With an error code, remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// The folder is made on the first call and shared by every later one, so each benchmark works in a
// subfolder of its own and its files don't mix with another's.
const fs::path& benchDir() {
  static const BenchFolder folder;
  return folder.path;
}

// The result depends on n alone, so every run stores the same data. Speeds cycle through 60 to 99:
// n = 45 gives wpm 65 and rawWpm 69.
TestResult minuteResult(int n) {
  TestResult r;
  // The LL suffix makes the product 64-bit; in int it would overflow for n above 23,860.
  r.timestamp = 1'700'000'000'000 + n * 90'000LL;
  r.mode = "time";
  r.modeLabel = "time 60";
  r.language = "english";
  r.wpm = 60 + n % 40;
  r.rawWpm = r.wpm + 4;
  r.accuracy = 95;
  r.consistency = 72;
  r.durationMs = 60'000;
  r.chars = {300, 8, 1, 0};
  // One point for each second, varied by s and n. For n = 0, s = 5 gives 50 + 65 % 60 = 55, then
  // 60, and false, since 5 isn't a multiple of 3.
  for (int s = 1; s <= 60; ++s) r.timeline.push_back({s, 50 + (s * 13 + n) % 60, 55 + s % 30, s % 3 == 0});
  r.errorsByChar.at("e") = 3;
  r.errorsByChar.at("space") = 2;
  r.errorsByChar.at("t") = 1;
  return r;
}

void BM_AllResults5000(benchmark::State& state) {
  const fs::path dir = benchDir() / "results";
  {
    // The inner block closes the filling database before the measured one is opened on the same
    // folder.
    ResultsDatabase fill(dir, Durability::Normal);
    for (int n = 0; n < 5000; ++n) fill.addResult(minuteResult(n));
  }
  ResultsDatabase db(dir);
  std::size_t rows = 0;
  for (auto _ : state) {
    // The promise turns the callback into a wait, so an iteration lasts until the rows have
    // arrived. The callback may capture got by reference because get() returns only after the
    // value is set.
    std::promise<std::size_t> got;
    db.allResults(5000, [&](std::vector<TestResult> v) { got.set_value(v.size()); });
    rows = got.get_future().get();
  }
  if (rows != 5000) state.SkipWithError("expected 5,000 rows");
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_AllResults5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Builds a paused session with exactly one keystroke per typed character. The target is at least
// 200 characters longer than keys, which keeps target[i] in range and leaves text still to type.
ResumeRecord longSession(std::size_t keys) {
  SessionSnapshot snap;
  snap.mode = Mode::CodeLab;
  const std::u32string line = U"    let total = items.iter().map(|x| x.weight * 2).sum::<u64>();\n";
  while (snap.target.size() < keys + 200) snap.target += line;
  for (std::size_t i = 0; i < keys; ++i) {
    // Misses fall at 5, 42, 79 and so on, 541 of them in 20,000 keys. They stay uncorrected: the
    // next keystroke moves on to the next index.
    const bool miss = i % 37 == 5;
    snap.keystrokes.push_back({i * 187.25, i, snap.target[i], miss ? U'x' : snap.target[i], !miss});
  }
  snap.typedLength = keys;
  snap.status = Status::Paused;
  snap.startTime = 1'000;
  // For 20,000 keys the typing takes 3,745,000 ms, and the pause is set 3,000 ms after that, later
  // than the last keystroke.
  snap.pauseStart = keys * 187.25 + 3'000;
  snap.elapsedMs = keys * 187.25;
  snap.filePath = "src/engine/long_file.rs";
  snap.language = "rust";
  snap.modeLabel = "source long_file.rs";
  return {snap, SourceRef{"/home/user/projects/engine", "src/engine/long_file.rs", "long_file.rs"}};
}

// The whole save: the JSON form, the queued write and the atomic replace of prefs.json.
void BM_ResumeSnapshotWrite20000(benchmark::State& state) {
  const fs::path dir = benchDir() / "prefs";
  PreferenceStore store(dir, benchDir() / "state");
  store.setPreference("settings", Json{{"mode", "source"}, {"fontSize", 24}});
  // Writes the settings out before timing starts, so the first iteration doesn't pay for them.
  store.flush();
  const ResumeRecord record = longSession(20'000);
  for (auto _ : state) {
    store.setPreference("resume:source", resumeRecordToJson(record));
    // Without the flush an iteration would time only the conversion and the queueing. It also
    // ensures that prefs.json is on disk when its size is read below.
    store.flush();
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(dir / "prefs.json"));
}
BENCHMARK(BM_ResumeSnapshotWrite20000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part the caller's thread pays before the write is queued.
void BM_ResumeSnapshotCallerSide20000(benchmark::State& state) {
  PreferenceStore store(benchDir() / "prefs-caller", benchDir() / "state");
  const ResumeRecord record = longSession(20'000);
  for (auto _ : state) {
    store.setPreference("resume:source", resumeRecordToJson(record));
    // The flush is left out of the time but still runs in each iteration, so queued writes can't
    // pile up behind the timed call.
    state.PauseTiming();
    store.flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResumeSnapshotCallerSide20000)->Unit(benchmark::kMillisecond);

// A minute at 84 wpm: 420 characters, one key in twenty-five wrong and typed again.
TestRecording minuteRecording(int n) {
  TestRecording rec;
  const std::u32string words = U"the quick brown fox jumps over the lazy dog while seven wizards box ";
  // The text starts n characters into the phrase and wraps round; the phrase's closing space keeps
  // the words apart at the seam.
  for (std::size_t i = 0; rec.text.size() < 420; ++i) rec.text += words[(i + std::size_t(n)) % words.size()];
  double t = 0;
  for (std::size_t i = 0; i < rec.text.size(); ++i) {
    // Steps range from 110.4 to 199.4 ms. With n = 0 the first two values of t are 110.4 and
    // 257.8.
    t += 110 + double((i * 37 + std::size_t(n)) % 90) + 0.4;
    // A miss comes at t and the right key 60 ms later at the same index. The next step is at least
    // 110.4 ms, so times keep rising. The 17 misses make 437 keystrokes in all.
    if (i % 25 == 7) rec.keystrokes.push_back({t, i, rec.text[i], U'#', false});
    rec.keystrokes.push_back({t + 60, i, rec.text[i], rec.text[i], true});
  }
  return rec;
}

// Counts the files directly in dir, without descending into subfolders, so a WAL file beside the
// database is included. The folder must already exist, or the iterator throws.
std::uintmax_t folderBytes(const fs::path& dir) {
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

// What one more minute-long test adds to the database folder, its keystrokes included.
void BM_StoreMinuteTestWithKeys(benchmark::State& state) {
  const fs::path dir = benchDir() / "growth";
  auto db = std::make_unique<ResultsDatabase>(dir, Durability::Normal);
  db->addResult(minuteResult(0), minuteRecording(0), {});  // the schema and first pages
  db.reset();  // the WAL goes back into the file when the last connection closes
  const std::uintmax_t before = folderBytes(dir);
  db = std::make_unique<ResultsDatabase>(dir, Durability::Normal);
  // Test 0 is already part of the size taken before, so counting starts at 1.
  int n = 1;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i, ++n) db->addResult(minuteResult(n), minuteRecording(n), {});
    db->flush();
  }
  // Closed again before measuring, so both sizes are taken in the same state. Five iterations of
  // 100 tests leave n at 501, hence the division by n - 1 = 500.
  db.reset();
  state.counters["bytesPerTest"] = double(folderBytes(dir) - before) / (n - 1);
}
BENCHMARK(BM_StoreMinuteTestWithKeys)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

const fs::path& tenThousandTests() {
  // Filled once, by whichever benchmark asks first, and closed when the lambda returns. Both
  // callers ask before their timed loop, so the filling isn't measured.
  static const fs::path dir = [] {
    const fs::path d = benchDir() / "ten-thousand";
    ResultsDatabase fill(d, Durability::Normal);
    for (int n = 0; n < 10'000; ++n) fill.addResult(minuteResult(n), minuteRecording(n), {});
    return d;
  }();
  return dir;
}

// Reading every test with its keystrokes and writing the JSON document, as the export does.
void BM_ExportJson10000(benchmark::State& state) {
  ResultsDatabase db(tenThousandTests());
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::promise<std::vector<StoredTest>> got;
    // The limit only has to exceed the 10,000 stored tests.
    db.allTests(1 << 30, [&](std::vector<StoredTest> v) { got.set_value(std::move(v)); });
    ExportContents contents;
    contents.tests = got.get_future().get();
    bytes = exportJson(contents, 0).size();
  }
  state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_ExportJson10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading that document and storing its tests into an empty folder.
void BM_ImportJson10000(benchmark::State& state) {
  std::string document;
  {
    ResultsDatabase db(tenThousandTests());
    std::promise<std::vector<StoredTest>> got;
    db.allTests(1 << 30, [&](std::vector<StoredTest> v) { got.set_value(std::move(v)); });
    ExportContents contents;
    contents.tests = got.get_future().get();
    document = exportJson(contents, 0);
  }
  int round = 0, added = 0;
  for (auto _ : state) {
    // A new folder each round (import-0, import-1, import-2) means every import meets an empty
    // database. Opening and closing it are part of the time.
    ResultsDatabase db(benchDir() / ("import-" + std::to_string(round++)));
    // The document is parsed anew in each iteration because importTests takes the tests by move.
    ImportReading reading = readExportJson(document);
    std::promise<int> done;
    db.importTests(std::move(reading.contents->tests), [&](int n) { done.set_value(n); });
    added = done.get_future().get();
  }
  if (added != 10'000) state.SkipWithError("expected 10,000 tests added");
}
BENCHMARK(BM_ImportJson10000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
