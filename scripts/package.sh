#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package dist/quillow_<version>_<arch>.deb: a release build of the program
# alone in build-package/, installed under /usr by CPack, with its dependencies computed from the
# binary (dpkg-shlibdeps) plus the QML modules and fonts it loads at run time. The build uses the
# distribution's hardening flags; CPack strips the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQUILLOW_BUILD_TESTS=OFF -DQUILLOW_BUILD_BENCH=OFF -DQUILLOW_HARDENING=ON >/dev/null
cmake --build build-package --parallel "$(nproc)"
cpack --config build-package/CPackConfig.cmake -B build-package/cpack >/dev/null
mkdir -p dist
for deb in build-package/cpack/*.deb; do
  cp "$deb" dist/
  echo "package: dist/$(basename "$deb")"
done
