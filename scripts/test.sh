#!/usr/bin/env bash
# Builds everything and runs every test. Tests use their own data folders, never the user's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
