// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a large tree with every file read and counted, against the shell's find | wc over the
// same files, in the same run and both warm. The tree is QUILLOW_BENCH_TREE (default: the
// system's C and C++ headers, about 10,000 files and 160 MB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "project_files.hpp"

namespace {

std::string benchTree() {
  const char* tree = std::getenv("QUILLOW_BENCH_TREE");
  return tree && *tree ? tree : "/usr/include";
}

void BM_ReadTree(benchmark::State& state) {
  const std::string root = benchTree();
  std::size_t files = 0;
  for (auto _ : state) {
    const quillow::folders::TreeAnswer answer = quillow::folders::readTree(root);
    files = answer.files.size();
    benchmark::DoNotOptimize(answer.files.data());
  }
  state.counters["files"] = double(files);
}
BENCHMARK(BM_ReadTree)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The same files (up to the size limit) counted by wc in a UTF-8 locale.
void BM_FindWc(benchmark::State& state) {
  const std::string command = "LC_ALL=C.UTF-8 find '" + benchTree() +
                              "' -type f -size -2000001c -print0 | LC_ALL=C.UTF-8 xargs -0 wc -lwm > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("find | wc failed");
}
BENCHMARK(BM_FindWc)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Counting one file of the size limit.
void BM_CountLargeFile(benchmark::State& state) {
  std::string text;
  while (text.size() < 2'000'000) text += "    for (int i = 0; i < n; ++i) total += values[i]; // sum \u00e9\n";
  text.resize(2'000'000);
  for (auto _ : state) benchmark::DoNotOptimize(quillow::folders::countText(text));
  state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(BM_CountLargeFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
