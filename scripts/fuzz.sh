#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets (tests/fuzz) with clang-14, ASan and UBSan into build-fuzz/ and runs
# every fuzz_* target at once for FUZZ_SECONDS each (30 by default), from its seed corpus in
# tests/fuzz/corpus/<name>/. Fails when any target finds a crash, a leak, undefined behaviour or
# a broken check; the input that did it is kept in build-fuzz/findings/. The mutations follow
# FUZZ_SEED (1 by default), so a run on the same machine explores the same inputs again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
seed="${FUZZ_SEED:-1}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLOW_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "${FUZZ_JOBS:-$(nproc)}"
mkdir -p build-fuzz/findings
pids=() names=()
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="${target##*/fuzz_}"
  work="build-fuzz/corpus/$name"  # grows from the seeds; the committed seeds stay as they are
  mkdir -p "$work"
  seeds="tests/fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  "$target" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$name-" "$work" $seeds >"build-fuzz/$name.log" 2>&1 &
  pids+=("$!") names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/${names[$i]}.log" | grep -o '[0-9]*$') inputs, nothing found"
  else
    echo "fuzz ${names[$i]}: FOUND a fault (build-fuzz/${names[$i]}.log)"
    tail -40 "build-fuzz/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
