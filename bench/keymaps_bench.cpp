// SPDX-License-Identifier: GPL-3.0-or-later
// Compiling a keymap from xkeyboard-config and building its board, as the keyboard's worker
// does at start-up: with a fresh libxkbcommon context, and with the worker's context reused.
#include <benchmark/benchmark.h>

#include "view/keyboard.hpp"
#include "xkb_keymaps.hpp"

namespace {

using namespace quillow;

void compileAndBuild(benchmark::State& state, XkbKeymaps& keymaps, const LayoutName& name) {
  auto layout = keymaps.compile(name, "pc105");
  if (!layout) state.SkipWithError("the layout did not compile");
  benchmark::DoNotOptimize(keyboardRows(*layout));
}

const LayoutName& layoutNamed(int index) {
  static const LayoutName names[] = {{"de", ""}, {"fr", ""}, {"us", "dvorak"}, {"ru", ""}};
  return names[index];
}

void BM_KeymapAndBoardFreshContext(benchmark::State& state) {
  for (auto _ : state) {
    XkbKeymaps keymaps;
    compileAndBuild(state, keymaps, layoutNamed(int(state.range(0))));
  }
}
BENCHMARK(BM_KeymapAndBoardFreshContext)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_KeymapAndBoard(benchmark::State& state) {
  XkbKeymaps keymaps;
  for (auto _ : state) compileAndBuild(state, keymaps, layoutNamed(int(state.range(0))));
}
BENCHMARK(BM_KeymapAndBoard)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
