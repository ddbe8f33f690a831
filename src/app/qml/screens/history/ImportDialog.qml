// SPDX-License-Identifier: GPL-3.0-or-later
import QtCore
import QtQuick
import QtQuick.Dialogs

// The JSON export to take in.
FileDialog {
    objectName: "importDialog"
    title: "Import test history"
    fileMode: FileDialog.OpenFile
    acceptLabel: "import"
    nameFilters: ["Quillow export (*.json)", "All files (*)"]
}
