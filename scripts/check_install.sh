#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that scripts/package.sh built with apt-get (which brings its dependencies),
# checks the installed program as a desktop and a person meet it, then removes the package again
# (--keep leaves it installed). Run as root or with sudo; it never touches the user's data folder.
# The picture of the installed program's window is saved in build-package/installed-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0
[ "${1:-}" = "--keep" ] && keep=1
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

version=$(sed -n 's/^project(Quillow VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=dist/quillow_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb: run bash scripts/package.sh first"; exit 1; }
id=org.quillow.quillow
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "check: $deb depends on: $(dpkg-deb -f "$deb" Depends)"
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "./$deb" >/dev/null
remove() { ((keep)) || DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq quillow >/dev/null; }
trap remove EXIT

[ "$(command -v quillow)" = /usr/bin/quillow ] || fail "quillow is not /usr/bin/quillow on the PATH"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/quillow --version)" = "quillow $version" ] || fail "--version"
desktop-file-validate /usr/share/applications/$id.desktop || fail "the installed desktop entry"
appstreamcli validate --no-net --strict /usr/share/metainfo/$id.metainfo.xml >/dev/null || fail "the installed metadata"
for icon in scalable/apps/$id.svg 48x48/apps/$id.png 128x128/apps/$id.png 256x256/apps/$id.png; do
  [ -s /usr/share/icons/hicolor/$icon ] || fail "no icon $icon"
done
for doc in /usr/share/doc/quillow/copyright /usr/share/doc/quillow/changelog.gz /usr/share/man/man1/quillow.1.gz; do
  [ -s "$doc" ] || fail "no $doc"
done
# Nothing of the source or build tree is named in the installed program.
! grep -qF "$PWD" /usr/bin/quillow || fail "/usr/bin/quillow names $PWD"

# The installed program starts, from another folder, and draws its window.
scratch=$(mktemp -d)
picture=$PWD/build-package/installed-window.png
rm -f "$picture"
(cd "$scratch" && QT_QPA_PLATFORM=offscreen QUILLOW_INSTANCE_NAME="quillow-install-check-$$" \
   QUILLOW_STATE_DIR="$scratch/state" timeout 60 /usr/bin/quillow --data-dir "$scratch/data" --screenshot "$picture") ||
  fail "/usr/bin/quillow did not start and draw its window"
rm -rf "$scratch"
if [ -s "$picture" ]; then
  size=$(od -An -tu1 -j16 -N8 "$picture" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$size" = 1180x760 ] || fail "the window's picture is $size, not 1180x760"
  echo "check: the installed program's window: $picture ($size)"
fi

remove
trap - EXIT
((keep)) || [ ! -e /usr/bin/quillow ] || fail "apt-get remove left /usr/bin/quillow"
if ((failures)); then
  echo "check: $failures failed"
  exit 1
fi
echo "check: the package installs, starts and $( ((keep)) && echo "stays installed" || echo "removes") cleanly"
