#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Quillow needs to build, run, test and package.
# Safe to run repeatedly: only missing packages are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-5compat-dev qt6-charts-dev qt6-wayland
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qt5compat-graphicaleffects qml6-module-qtcharts qml6-module-qttest
  qml6-module-qtquick-tooling qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel qml6-module-qtcore
  libgl-dev libgl1-mesa-dri libxkbcommon-dev
  libsqlite3-dev nlohmann-json3-dev libbrotli-dev brotli
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth x11-utils fonts-jetbrains-mono fonts-inter tzdata
  librsvg2-bin desktop-file-utils appstream dpkg-dev lintian python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
