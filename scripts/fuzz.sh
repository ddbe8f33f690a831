#!/usr/bin/env bash
# Builds every fuzz target (tests/fuzz) with clang-14's libFuzzer, AddressSanitizer and UBSan into
# build-fuzz/ and runs each for FUZZ_SECONDS (30) from its seed corpus; fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOW_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "${FUZZ_JOBS:-$(nproc)}"
for source in tests/fuzz/*_fuzz.cpp; do
  target="$(basename "$source" .cpp)"
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "fuzzing $target for ${seconds}s"
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    "build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -artifact_prefix="build-fuzz/$target-" "$work" "tests/fuzz/corpus/$target"
done
