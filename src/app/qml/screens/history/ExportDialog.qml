// SPDX-License-Identifier: GPL-3.0-or-later
import QtCore
import QtQuick
import QtQuick.Dialogs

// Where the export goes; the type chosen decides the format.
FileDialog {
    objectName: "exportDialog"
    title: "Export test history"
    currentFolder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)
    fileMode: FileDialog.SaveFile
    nameFilters: ["JSON: everything, with every keystroke (*.json)", "CSV: one row per test, keystrokes beside (*.csv)"]
    defaultSuffix: selectedNameFilter.index === 1 ? "csv" : "json"
}
