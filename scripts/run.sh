#!/usr/bin/env bash
# Builds Quillow and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -x build/src/host/quillow ]; then
  exec build/src/host/quillow "$@"
fi
echo "run: the window is not built yet; the core library and its tests are (see scripts/test.sh)." >&2
exit 1
