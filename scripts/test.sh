#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything and runs every test. Tests use their own data folders, never the user's.
# Then builds the core, storage, folders and data suites with AddressSanitizer and UBSan into build-asan/ and runs them,
# and fuzzes the readers of outside input (scripts/fuzz.sh, build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure --timeout 600 -j "$(nproc)"

# Unoptimised: with the sanitizers it compiles in half the time of an optimised build.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLOW_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$(nproc)"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
  ctest --test-dir build-asan --output-on-failure --timeout 600 -j "$(nproc)"

# The readers of outside input under libFuzzer, every target at once for about 30 s.
bash scripts/fuzz.sh
