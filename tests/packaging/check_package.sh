#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a build as the Debian package and checks it as Debian would: lintian (pedantic) reports
# nothing that the package's overrides do not list with their reason; the binary is hardened and
# carries no debug sections or compiler notes; Depends names the package of every library the
# binary links and every QML package the build lists; the changelog's newest entry is this version.
# Usage: check_package.sh BUILD_DIR VERSION EXECUTABLE QML_PACKAGE...
set -euo pipefail
build=$1 version=$2 exe=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Compressed with gzip rather than the release's xz: the same package in half the time.
cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null
deb=$(ls "$work"/cpack/*.deb)
echo "package: $(basename "$deb")"

# Errors, warnings, infos and pedantic notes all fail; what the overrides list shows as O: only.
# The spelling override covers compressed bytes whose letter runs change with every text, so a
# build where no run happens to read as a misspelling leaves it unused: that one note is let pass.
tags="$(lintian --pedantic --display-info "$deb" | grep -v ': unused-override spelling-error-in-binary ' || true)"
if grep -qE '^[EWIP]: ' <<<"$tags"; then
  printf '%s\n' "$tags"
  fail "lintian reports the tags above"
fi

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/$exe
sections=$(readelf -SW "$binary" | sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p')
for unwanted in .comment .note .debug_info .symtab; do
  grep -qx -- "$unwanted" <<<"$sections" && fail "the packaged binary keeps its $unwanted section"
done
dynamic=$(readelf -dW "$binary") symbols=$(readelf -W --dyn-syms "$binary")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the packaged binary is not linked with -z now"
grep -q 'GNU_RELRO' <<<"$(readelf -lW "$binary")" || fail "the packaged binary has no read-only relocations"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the packaged binary has no stack protector"
grep -qE '__[a-z]+_chk@' <<<"$symbols" || fail "the packaged binary calls no fortified functions"

depends=" $(dpkg-deb -f "$deb" Depends | sed 's/ *([^)]*)//g; s/,/ /g') "
for library in $(sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' <<<"$dynamic"); do
  # awk reads the whole list: leaving early would end ldconfig by SIGPIPE and, under pipefail,
  # the script with it.
  path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64|64bit/ && !found {print $NF; found = 1}')
  [ -n "$path" ] || path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found {print $NF; found = 1}')
  owner=""
  for candidate in "$path" "${path#/usr}" "/usr${path}"; do  # dpkg knows one of /lib and /usr/lib
    owner=$(dpkg-query -S "$candidate" 2>/dev/null | sed -n '1s/:.*//p') && [ -n "$owner" ] && break
  done
  [[ $depends == *" $owner "* ]] || fail "Depends lacks $owner, which holds the linked $library"
done
for package in "$@"; do
  [[ $depends == *" $package "* ]] || fail "Depends lacks the QML package $package"
done

head=$(zcat "$work/root/usr/share/doc/$exe/changelog.gz" | sed -n 1p)
[[ $head == "$exe ($version) "* ]] || fail "the changelog's newest entry is '$head', not version $version"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "the package passes lintian and its checks"
