#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The views' names of enum values and of row fields exist: the QML linter's report on every view
# names no member missing from the closed sets (enums) or the typed rows that C++ hands to QML.
# Usage: check_qml_names.sh BUILD_DIR
set -u
build_dir=$1
report=$(cmake --build "$build_dir" --target quillow_app_qmllint -- -v 2>&1)
types='qmlenums::[A-Za-z]+|ColumnLook|PracticeOverview|LabTile|BibleSectionRow|BibleBookRow|BibleChapterRow|BibleBookChapters|MonthLabelRow|DaySourceRow|SlowPairRow|TopBarMode|DropdownOption|ThemeRow|LayoutRow|BoardKeyRow'
missing=$(printf '%s\n' "$report" | grep -E "not found on type \"quillow::($types)\"" || true)
if ! printf '%s\n' "$report" | grep -q "qmllint"; then
  echo "the linter did not run:"; printf '%s\n' "$report" | tail -5; exit 1
fi
if [ -n "$missing" ]; then
  echo "names the views use that do not exist:"; printf '%s\n' "$missing"; exit 1
fi
echo "every enum value and row field the views name exists"
