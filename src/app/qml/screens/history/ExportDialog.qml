// SPDX-License-Identifier: GPL-3.0-or-later
import QtCore
import QtQuick
import QtQuick.Dialogs

// Where the export goes; the type chosen decides the format and the file's ending.
FileDialog {
    id: dialog
    objectName: "exportDialog"
    title: "Export test history"
    fileMode: FileDialog.SaveFile
    acceptLabel: "save"
    nameFilters: ["JSON: everything, with every keystroke (*.json)", "CSV: one row per test, keystrokes beside (*.csv)"]
    defaultSuffix: csv ? "csv" : "json"
    readonly property bool csv: selectedNameFilter.index === 1

    // The name shown follows the type chosen: mine.json becomes mine.csv.
    onCsvChanged: {
        const name = String(selectedFile).replace(/^.*\//, "")
        if (name === "") return
        const stem = name.replace(/\.(json|csv)$/i, "")
        selectedFile = currentFolder + "/" + stem + (csv ? ".csv" : ".json")
    }
}
