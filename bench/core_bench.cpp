// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one keystroke deep into a long session, and of finishing it; a section switch with a
// long session parked; the progress screen's aggregation of the stored results it reads; cleaning
// a source file for the code lab and building a project's folder tree; loading a word list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "bible/lab.hpp"
#include "bible/text.hpp"
#include "codelab/file_tree.hpp"
#include "codelab/source_cleaning.hpp"
#include "formats/export_reader.hpp"
#include "ports/clock.hpp"
#include "ports/random.hpp"
#include "progress/progress.hpp"
#include "store/app_store.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

class StepClock final : public Clock {
 public:
  double now = 0;
  double monotonicMs() override { return now += 37.5; }
  std::int64_t wallMs() override { return 0; }
};

// Takes a copy of each finished test and its keystrokes, as the results database's queue does.
struct CopyingRecorder final : ResultRecorder {
  TestResult result;
  TestRecording recording;
  void addResult(const TestResult& r, const TestRecording& rec) override {
    result = r;
    recording = rec;
  }
};

// A store on the built-in words whose clock steps 37.5 ms at each reading.
struct BenchStore {
  StepClock clock;
  SystemRandom random;
  TextBuilder texts{WordList::builtIn(), random};
  CopyingRecorder recorder;
  AppStore store{StoreServices{clock, texts, nullptr, &recorder}};
};

// A words test whose target holds at least 13,000 characters and whose session has
// 15,000 keystrokes: 6,000 accepted and 9,000 wrong ones deleted again.
struct LongSession : BenchStore {
  LongSession() {
    store.updateSettings(Json{{"mode", "words"}, {"wordsOption", 2000}});
    while (store.state().target.size() < 13'000) store.newTest();
    for (int i = 0; i < 6000; ++i) store.type(store.state().target[store.state().typedLength]);
    for (int i = 0; i < 9000; ++i) {
      store.type(U'#');
      store.backspace();
    }
  }
};

// Times `type` alone; the deletion that keeps the session's shape runs outside the timing.
void BM_KeystrokeDeepInALongSession(benchmark::State& state) {
  LongSession session;
  AppStore& store = session.store;
  int listened = 0;
  store.setListener([&](const FieldSet&) { ++listened; });
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    store.type(U'#');
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    store.backspace();
  }
  state.counters["keystrokes"] = static_cast<double>(store.state().keystrokes.size());
  benchmark::DoNotOptimize(listened);
}
BENCHMARK(BM_KeystrokeDeepInALongSession)
    ->Iterations(20'000)
    ->Repetitions(15)
    ->UseManualTime()
    ->ReportAggregatesOnly(true);

void BM_FinishFifteenThousandKeystrokes(benchmark::State& state) {
  LongSession session;
  for (auto _ : state) {
    state.PauseTiming();
    AppStore copy = session.store;
    state.ResumeTiming();
    copy.finish(600'000);
    benchmark::DoNotOptimize(copy.state().result);
  }
  state.counters["keptKeys"] = static_cast<double>(session.recorder.recording.keystrokes.size());
}
BENCHMARK(BM_FinishFifteenThousandKeystrokes)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// A custom test of 13,318 characters, half typed with a pending error, as the session of the
// typing section; the practice section holds a lesson. One switch is timed: leaving the long
// session for practice (parking it), or coming back to it (restoring it).
struct ParkedLongSession : BenchStore {
  ParkedLongSession() {
    std::string text;
    for (std::size_t i = 0; text.size() < 13'318; ++i) {
      if (!text.empty()) text += ' ';
      text += toUtf8(WordList::builtIn().words()[i % WordList::builtIn().words().size()]);
    }
    text.resize(13'318);
    if (text.back() == ' ') text.back() = 'x';
    store.updateSettings(Json{{"mode", "custom"}, {"customText", text}, {"customIsCode", false}});
    for (int i = 0; i < 6000; ++i) store.type(store.state().target[store.state().typedLength]);
    store.type(U'#');
    store.enterPractice();
    store.exitToTyping();
  }
};

enum class Direction { Park, Restore };
void switchSections(benchmark::State& state, Direction timed) {
  ParkedLongSession session;
  AppStore& store = session.store;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    store.enterPractice();
    auto end = std::chrono::steady_clock::now();
    const double park = std::chrono::duration<double>(end - start).count();
    start = std::chrono::steady_clock::now();
    store.exitToTyping();
    end = std::chrono::steady_clock::now();
    const double restore = std::chrono::duration<double>(end - start).count();
    state.SetIterationTime(timed == Direction::Park ? park : restore);
  }
  state.counters["characters"] = static_cast<double>(store.state().target.size());
  state.counters["keystrokes"] = static_cast<double>(store.state().keystrokes.size());
}
void BM_SectionSwitchParkingALongSession(benchmark::State& state) { switchSections(state, Direction::Park); }
void BM_SectionSwitchRestoringALongSession(benchmark::State& state) { switchSections(state, Direction::Restore); }
BENCHMARK(BM_SectionSwitchParkingALongSession)
    ->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(15)->UseManualTime()->ReportAggregatesOnly(true);
BENCHMARK(BM_SectionSwitchRestoringALongSession)
    ->Unit(benchmark::kMicrosecond)->Iterations(500)->Repetitions(15)->UseManualTime()->ReportAggregatesOnly(true);

// The 5,000 results the progress screen reads, spread over two years (a zone with daylight
// saving): grouped into days with their figures, the summary and streaks, the year grid's levels
// and the days of this month.
void BM_ProgressOfFiveThousandResults(benchmark::State& state) {
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  constexpr std::int64_t kNow = 1'765'000'000'000, kApart = 2 * 365 * 86'400'000LL / 5000;
  const char* labels[] = {"time 30", "words 25", "quote medium", "code rust", "custom"};
  std::vector<TestResult> rows(5000);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    TestResult& r = rows[i];
    r.timestamp = kNow - std::int64_t(i) * kApart;
    r.mode = "time";
    r.modeLabel = labels[i % 5];
    r.language = i % 3 == 0 ? "english" : "rust";
    r.wpm = 40 + int(i * 13 % 60);
    r.accuracy = 88 + int(i % 12);
    r.consistency = 70 + int(i % 20);
    r.durationMs = 30000;
    r.invalid = i % 50 == 0;
    for (int s = 1; s <= 30; ++s) r.timeline.push_back({s, r.wpm, r.wpm, 0});
  }
  const LocalDay today = localDayOf(kNow);
  for (auto _ : state) {
    const Progress progress = progressOf(rows, today);
    const std::vector<int> levels = gridLevels(progress, yearGrid(today));
    const MonthCalendar month = monthCalendar(monthOf(today));
    int active = 0;
    for (int day = 1; day <= month.days; ++day) active += progress.find(month.dayAt(day)) != nullptr;
    benchmark::DoNotOptimize(levels.data());
    benchmark::DoNotOptimize(active);
  }
}
BENCHMARK(BM_ProgressOfFiveThousandResults)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// A C++-like file of `lines` lines: a licence banner, then functions with comments, ruler lines
// and tab indentation.
std::u32string sourceFile(std::size_t lines) {
  std::u32string text = U"/*\n * Copyright 2026 Someone\n * Licensed under the terms below.\n */\n\n";
  std::size_t n = 5;
  for (int f = 0; n < lines; ++f) {
    const std::u32string id = fromUtf8(std::to_string(f));
    text += U"// ------------------------------------------\n// helper " + id + U" adds things up\n";
    text += U"static int helper" + id + U"(const std::vector<int>& values) {\r\n";
    text += U"\tint total = 0;   \n\tfor (int v : values) total += v * " + id + U";\n\n\n\n";
    text += U"\treturn total;  // the sum\n}\n\n";
    n += 11;
  }
  return text;
}

// A hostile export whose one test names 80,000 distinct characters in errorsByChar and whose key
// statistics hold 80,000 keys: read (and refused) in time linear in the file.
void BM_ReadExportWithEightyThousandKeys(benchmark::State& state) {
  std::string errors, keys;
  for (int i = 0; i < 80'000; ++i) {
    const std::string ch = quillow::toUtf8(char32_t(0x4E00 + i % 20'000 + (i / 20'000) * 0x10000));
    errors += (i ? ",\"" : "\"") + ch + "\":1";
    keys += (i ? ",\"" : "\"") + ch + "\":{\"hits\":1}";
  }
  const std::string document =
      R"({"format":"quillow-export","formatVersion":1,"results":[{"timestamp":1765800000000,"mode":"time",)"
      R"("modeLabel":"time 30","language":"english","wpm":50,"rawWpm":50,"accuracy":99,"consistency":80,)"
      R"("durationMs":30000,"chars":{"correct":250},"timeline":[],"errorsByChar":{)" +
      errors + R"(},"invalid":false,"repeated":false}],"keyStats":{)" + keys + "}}";
  for (auto _ : state) benchmark::DoNotOptimize(quillow::readExportJson(document));
}
BENCHMARK(BM_ReadExportWithEightyThousandKeys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CleanSourceTenThousandLines(benchmark::State& state) {
  const std::u32string raw = sourceFile(10'000);
  for (auto _ : state) benchmark::DoNotOptimize(cleanSource(raw, "cpp"));
}
BENCHMARK(BM_CleanSourceTenThousandLines)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The largest file the host reads: 2,000,000 bytes, decoded and cleaned.
void BM_DecodeAndCleanTwoMillionBytes(benchmark::State& state) {
  std::string bytes = toUtf8(sourceFile(60'000));
  bytes.resize(2'000'000);
  for (auto _ : state) benchmark::DoNotOptimize(cleanSource(fromUtf8(bytes), "cpp"));
}
BENCHMARK(BM_DecodeAndCleanTwoMillionBytes)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The largest file list the host gives, 20,001 files in 2,001 folders three levels deep.
void BM_FileTreeOfTwentyThousandFiles(benchmark::State& state) {
  std::vector<ProjectFile> files;
  for (int i = 0; i <= 20'000; ++i) {
    ProjectFile f;
    f.name = "File" + std::to_string(i * 7919 % 20'001) + ".cpp";
    f.rel = "lib" + std::to_string(i % 7) + "/Part" + std::to_string(i % 61) + "/m" + std::to_string(i / 10) + "/" + f.name;
    files.push_back(std::move(f));
  }
  const NameCollation caseless = [](std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      const int x = std::tolower(static_cast<unsigned char>(a[i]));
      const int y = std::tolower(static_cast<unsigned char>(b[i]));
      if (x != y) return x - y;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
  };
  for (auto _ : state) benchmark::DoNotOptimize(buildFileTree(files, caseless));
}
BENCHMARK(BM_FileTreeOfTwentyThousandFiles)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillow

// The Bible text as the worker reads it on the first entry into the section: the compiled-in
// Brotli stream decompressed and parsed into the verse buffer (target 30 ms), and each half.
void BM_BibleLoadAndParse(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto text = quillow::loadEmbeddedBible();
    if (!text) state.SkipWithError("the text did not load");
    bytes = text ? text->footprint() : 0;
    benchmark::DoNotOptimize(text);
  }
  state.counters["held_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_BibleLoadAndParse)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_BibleDecompress(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quillow::embeddedBibleJson());
}
BENCHMARK(BM_BibleDecompress)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_BibleParse(benchmark::State& state) {
  const std::string json = *quillow::embeddedBibleJson();
  for (auto _ : state) benchmark::DoNotOptimize(quillow::BibleText::parse(json));
}
BENCHMARK(BM_BibleParse)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// The rolling figures after every key of the longest chapter, near its end.
void BM_RollingWindowPsalm119(benchmark::State& state) {
  const auto text = quillow::loadEmbeddedBible();
  const quillow::ChapterText ps = quillow::chapterText(&*text, "Ps", 119);
  std::vector<quillow::Keystroke> keys;
  for (std::size_t i = 0; i < ps.text.size(); ++i) keys.push_back({double(i) * 150, i, ps.text[i], ps.text[i], true});
  for (auto _ : state) benchmark::DoNotOptimize(quillow::rollingWindow(ps.text, ps.text, keys));
}
BENCHMARK(BM_RollingWindowPsalm119)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

// A language's word list parsed from the program, as when it is first chosen (target 5 ms); the
// largest list in bytes, Greek, and German with its capitals.
void BM_LoadWordList(benchmark::State& state) {
  const auto language = static_cast<quillow::Language>(state.range(0));
  std::size_t words = 0;
  for (auto _ : state) {
    const quillow::WordList list = quillow::WordList::load(language);
    words = list.words().size();
    benchmark::DoNotOptimize(list);
  }
  state.SetLabel(std::string(quillow::languageId(language)));
  state.counters["words"] = double(words);
}
BENCHMARK(BM_LoadWordList)
    ->Arg(int(quillow::Language::Greek))
    ->Arg(int(quillow::Language::German))
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
