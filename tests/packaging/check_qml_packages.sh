#!/usr/bin/env bash
# Every Qt module the views import is covered by a QML package the Debian package depends on, as
# Debian names them: module A.B.C by qml6-module-a-b-c, or by the package of the module it lies
# in down to two parts (qml6-module-a-b: QtQuick.Controls.Basic comes with QtQuick.Controls, but
# QtQuick.Shapes does not come with QtQuick).
# Usage: check_qml_packages.sh QML_DIR PACKAGE...
set -euo pipefail
qml_dir=$1
shift
packages=" $* "
failures=0
modules=$(grep -rhoE '^import +[A-Za-z0-9_.]+' "$qml_dir" --include='*.qml' | awk '{print $2}' | sort -u)
for module in $modules; do
  case $module in Quillow | Quillow.*) continue ;; esac  # compiled into the program
  IFS=. read -ra parts <<<"$module"
  covered=0
  for ((n = ${#parts[@]}; n >= 1 && (n >= 2 || ${#parts[@]} == 1); n--)); do
    name=$(IFS=-; echo "qml6-module-${parts[*]:0:n}" | tr '[:upper:]' '[:lower:]')
    if [[ $packages == *" $name "* ]]; then covered=1; break; fi
  done
  if ((covered)); then echo "$module: $name"; else echo "FAIL: no dependency covers 'import $module'"; failures=$((failures + 1)); fi
done
exit $((failures > 0))
