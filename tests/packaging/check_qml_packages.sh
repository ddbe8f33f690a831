#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every Qt module the views import, and every module those declare in their qmldir files (depends
# and import lines, followed to the end), is installed by a Debian package that the package
# depends on: the package that owns the module's qmldir file. QtQml itself lies in libQt6Qml,
# which the binary links (dpkg-shlibdeps names it).
# Usage: check_qml_packages.sh QML_DIR PACKAGE...
set -euo pipefail
qml_dir=$1
shift
packages=" $* "
qt_qml=$(qtpaths6 --query QT_INSTALL_QML)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pending=$(grep -rhoE '^[[:space:]]*import +[A-Za-z0-9_.]+' "$qml_dir" --include='*.qml' | awk '{print $2}' | sort -u)
seen=" "
while [ -n "$pending" ]; do
  next=""
  for module in $pending; do
    [[ $seen == *" $module "* ]] && continue
    seen+="$module "
    case $module in Quillow | Quillow.*) continue ;; esac  # compiled into the program
    if [ "$module" = QtQml ]; then echo "QtQml: libqt6qml6 (linked)"; continue; fi
    qmldir=$qt_qml/${module//.//}/qmldir
    if [ ! -f "$qmldir" ]; then fail "module $module is not installed ($qmldir): scripts/setup.sh lacks its package"; continue; fi
    owner=$(dpkg-query -S "$qmldir" | cut -d: -f1)
    if [[ $packages == *" $owner "* ]]; then echo "$module: $owner"; else fail "the package does not depend on $owner, which installs $module"; fi
    next+=" $(awk '$1 == "depends" || $1 == "import" {print $2}' "$qmldir")"
  done
  pending=$next
done
exit $((failures > 0))
