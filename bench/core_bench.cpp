// Cost of one keystroke deep into a long session, and of finishing it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "ports/clock.hpp"
#include "ports/random.hpp"
#include "store/app_store.hpp"

namespace quillow {
namespace {

class StepClock final : public Clock {
 public:
  double now = 0;
  double monotonicMs() override { return now += 37.5; }
  std::int64_t wallMs() override { return 0; }
};

// A words test whose target holds at least 13,000 characters and whose session has
// 15,000 keystrokes: 6,000 accepted and 9,000 wrong ones deleted again.
struct LongSession {
  StepClock clock;
  SystemRandom random;
  TextBuilder texts{WordList::builtIn(), random};
  AppStore store{StoreServices{clock, texts}};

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
}
BENCHMARK(BM_FinishFifteenThousandKeystrokes)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace quillow

BENCHMARK_MAIN();
