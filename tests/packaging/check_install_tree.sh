#!/usr/bin/env bash
# Installs a build into a temporary folder and checks what a desktop finds there: the launcher
# entry and AppStream metadata pass their validators, the entry starts the installed program under
# an installed icon, the icons have the sizes their folders name, and the metadata's newest release
# and the installed program's --version are the project's version.
# Usage: check_install_tree.sh BUILD_DIR VERSION APP_ID EXECUTABLE
set -euo pipefail
build=$1 version=$2 id=$3 exe=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"

grep -qx "Exec=$exe --launched" "$desktop" || fail "the entry does not start $exe (--launched)"
[ -x "$root/usr/bin/$exe" ] || fail "no executable bin/$exe"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -qx "StartupWMClass=$exe" "$desktop" || fail "the entry's StartupWMClass is not the window's class $exe"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata launches no $id.desktop"
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# A PNG's width and height are the big-endian 32-bit numbers at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for size in 48x48 128x128 256x256; do
  png=$share/icons/hicolor/$size/apps/$id.png
  if [ ! -s "$png" ]; then fail "no $size icon"; continue; fi
  [ "$(png_size "$png")" = "$size" ] || fail "the $size icon is $(png_size "$png")"
done

newest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metadata is $newest, the project is $version"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/$exe" --version) || fail "the installed $exe --version failed"
[ "$answer" = "$exe $version" ] || fail "the installed $exe --version says '$answer'"

[ -s "$share/doc/$exe/data-sources.md" ] || fail "no data-sources.md among the documents"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install tree under $root: all checks passed"
