#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary folder and checks what a desktop finds there: the launcher
# entry and AppStream metadata pass their validators, the entry starts the installed program under
# an installed icon, the icons have the sizes their folders name, the metadata's newest release and
# the installed program's --version are the project's version and CHANGELOG.md's newest, the data
# folder keeps its name, and the manual page lists the options --help lists.
# Usage: check_install_tree.sh BUILD_DIR VERSION APP_ID EXECUTABLE DATA_NAME CHANGELOG_MD
set -euo pipefail
build=$1 version=$2 id=$3 exe=$4 data_name=$5 changelog=$6
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml

# Both validators exit with 0 on what they only hint at (two main categories, an upper-case id);
# here that fails too.
notes=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $id.desktop"
[ -z "$notes" ] || fail "desktop-file-validate: $notes"
notes=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) || fail "appstreamcli rejects $id.metainfo.xml"
grep -E '^[EWIP]: ' <<<"$notes" && fail "appstreamcli validate --pedantic has the notes above"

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

released=$(sed -n 's/^## \[\([0-9][^]]*\)\] - \([0-9-]*\).*/\1 \2/p' "$changelog" | head -1)
newest_date=$(grep -m1 -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | cut -d'"' -f4)
[ "$released" = "$version $newest_date" ] ||
  fail "CHANGELOG.md's newest release is '$released', the project and its metadata say '$version $newest_date'"

for doc in data-sources.md copyright changelog.gz; do
  [ -s "$share/doc/$exe/$doc" ] || fail "no $doc among the documents"
done

# The data folder is still where users' data lies, whatever the desktop entry is called.
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QUILLOW_DATA_DIR XDG_DATA_HOME="$root/xdg" "$root/usr/bin/$exe" --help)
[[ $help == *"$root/xdg/$data_name "* ]] || fail "--help does not name the data folder $root/xdg/$data_name"

# The manual page: the options of --help, each with its text, and the data folder and
# QUILLOW_DATA_DIR in its FILES and ENVIRONMENT.
page=$share/man/man1/$exe.1.gz
if [ -s "$page" ]; then
  # "-h, --help, -?<TAB>Displays help..." from both, the page's roff undone.
  from_help=$(sed -n '/^Options:$/,/^$/p' <<<"$help" | sed -n 's/^  \(-[^ ].*[^ ]\)  \+\(.*\)$/\1\t\2/p' | tr -d '<>')
  from_page=$(zcat "$page" | sed -n '/^\.SH OPTIONS/,/^\.SH /p' | awk '/^\.TP/ {getline names; getline text; print names "\t" text}' |
              sed 's/\\f[BIR]//g; s/\\-/-/g')
  [ -n "$from_help" ] && [ "$from_help" = "$from_page" ] ||
    fail "the manual page's options differ from --help's:"$'\n'"$from_page"$'\n'"--help:"$'\n'"$from_help"
  section() { zcat "$page" | sed -n "/^\.SH $1/,/^\.SH /p"; }
  grep -qF "$data_name" <<<"$(section FILES)" || fail "the manual page's FILES does not name the data folder $data_name"
  grep -qx '.B QUILLOW_DATA_DIR' <<<"$(section ENVIRONMENT)" ||
    fail "the manual page's ENVIRONMENT does not name QUILLOW_DATA_DIR"
else
  fail "no manual page $page"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install tree under $root: all checks passed"
