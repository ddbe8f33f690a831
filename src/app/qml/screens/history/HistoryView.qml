// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Every stored test, newest first: summary tiles, the speed chart of the newest 100 and the
// table; "export…" and "import…" take everything out and in; "clear history" erases it all after
// a confirmation.
ScreenView {
    id: view
    objectName: "historyView"
    spacing: 20
    fromTop: true
    // The desktop's own dialogs where it draws them, else the in-app chooser.
    readonly property bool desktopDialogs: chooser.desktopDialogs
    readonly property var exportTypes: [{ label: "JSON: everything", ending: ".json" },
                                        { label: "CSV: for spreadsheets", ending: ".csv" }]
    readonly property var importTypes: [{ label: "Quillow export (.json)", ending: ".json" },
                                        { label: "all files", ending: "*" }]

    HistoryOverview { id: overview; objectName: "historyOverview" }
    DataTransfer {
        id: transfer
        objectName: "dataTransfer"
        onImported: overview.reload()
    }

    ScreenHeader {
        id: historyHeader
        width: view.width
        title: "history"
        Pill {
            objectName: "exportHistory"
            visible: overview.count > 0
            enabled: !transfer.busy
            anchors.verticalCenter: parent.verticalCenter
            text: "export\u2026"
            fontSize: Style.fontSmall
            onClicked: {
                if (!view.desktopDialogs) {
                    chooser.mode = "save"
                    chooser.filters = view.exportTypes
                    chooser.openIn(transfer.localPathOf(transfer.startFolder, ""), transfer.suggestedName(chooser.filterIndex === 1))
                    return
                }
                exportDialog.active = true
                const d = exportDialog.item
                d.currentFolder = transfer.startFolder
                d.selectedFile = transfer.startFolder + "/" + transfer.suggestedName(d.csv)
                d.open()
            }
        }
        Pill {
            objectName: "importHistory"
            enabled: !transfer.busy
            anchors.verticalCenter: parent.verticalCenter
            text: "import\u2026"
            fontSize: Style.fontSmall
            onClicked: {
                if (!view.desktopDialogs) {
                    chooser.mode = "open"
                    chooser.filters = view.importTypes
                    chooser.filterIndex = 0
                    chooser.openIn(transfer.localPathOf(transfer.startFolder, ""), "")
                    return
                }
                importDialog.active = true
                importDialog.item.currentFolder = transfer.startFolder
                importDialog.item.open()
            }
        }
        Pill {
            objectName: "clearHistory"
            visible: overview.count > 0
            anchors.verticalCenter: parent.verticalCenter
            text: "clear history"
            fontSize: Style.fontSmall
            onClicked: {
                confirmClear.active = true
                confirmClear.item.open()
            }
        }
    }

    // What an export or import is doing, then what came of it.
    Column {
        id: transferStatus
        objectName: "transferStatus"
        visible: transfer.message !== ""
        width: view.width
        spacing: 6
        Text {
            objectName: "transferMessage"
            width: parent.width
            wrapMode: Text.Wrap
            text: transfer.message
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: transfer.failed ? Style.error : Style.dim
        }
        // How much of the file an import has read; an export's bar moves without a measure.
        Row {
            visible: transfer.busy
            width: parent.width
            spacing: 12
            Rectangle {
                objectName: "transferBar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (cancelImport.visible ? cancelImport.width + parent.spacing : 0)
                height: 2
                radius: 1
                color: Style.faint
                clip: true
                Rectangle {
                    objectName: "transferFill"
                    visible: transfer.progress >= 0
                    width: parent.width * Math.max(0, transfer.progress)
                    height: parent.height
                    radius: 1
                    color: Style.primary
                }
                Rectangle {
                    id: runner
                    visible: transfer.progress < 0
                    width: parent.width / 4
                    height: parent.height
                    radius: 1
                    color: Style.primary
                    NumberAnimation on x {
                        running: transfer.busy && transfer.progress < 0
                        loops: Animation.Infinite
                        from: -runner.width
                        to: runner.parent.width
                        duration: 1200
                    }
                }
            }
            Pill {
                id: cancelImport
                objectName: "cancelImport"
                visible: transfer.cancellable
                text: "cancel"
                fontSize: Style.fontSmall
                onClicked: transfer.cancelImport()
            }
        }
    }

    EmptyScreenText {
        objectName: "historyEmpty"
        visible: overview.count === 0
        width: view.width
        room: view.areaHeight - historyHeader.height - view.spacing
              - (transferStatus.visible ? transferStatus.height + view.spacing : 0)
        text: "No tests recorded yet \u2014 complete a test and it'll be saved here, persisted across restarts."
    }

    Flow {
        objectName: "historyTiles"
        visible: overview.hasSummary
        width: view.width
        spacing: 12
        // Built again when the rows change, so the tiles come in again after a clear.
        Repeater {
            model: overview.hasSummary ? 5 : 0
            StatTile {
                required property int index
                valueSize: Style.fontDisplay
                enterDelay: 50 * index
                label: ["tests", "avg wpm", "best wpm", "avg acc", "time typing"][index]
                value: [overview.tests, overview.avgWpm, overview.bestWpm, overview.avgAccuracy + "%",
                        overview.minutesTyping + "m"][index]
            }
        }
    }

    HistoryChart {
        objectName: "historyChart"
        visible: overview.count > 1
        width: view.width
        series: overview.chart
    }

    ResultTable {
        objectName: "historyTable"
        visible: overview.count > 0
        width: view.width
        model: overview.table
        maxHeight: Math.max(120, (view.Window.height > 0 ? view.Window.height : 800) * 0.52 - 29)
        hoverRows: true
        clickableRows: true
        fadeInvalid: true
        onRowClicked: (row) => overview.openRow(row)
        rowHeight: 34
    }

    // The dialogs' module loads when one is first asked for.
    Loader {
        id: exportDialog
        active: false
        sourceComponent: ExportDialog {
            onAccepted: transfer.exportTo(selectedFile, currentFolder, csv)
            onRejected: transfer.cancel(false)
        }
    }
    Loader {
        id: importDialog
        active: false
        sourceComponent: ImportDialog {
            onAccepted: transfer.importFrom(selectedFile, currentFolder)
            onRejected: transfer.cancel(true)
        }
    }
    FileChooser {
        id: chooser
        parent: view.Window.contentItem
        anchors.fill: parent
        heading: mode === "save" ? "Export test history" : "Import test history"
        acceptLabel: mode === "save" ? "save" : "import"
        onChosen: (path, type) => {
            if (mode === "save") transfer.exportToPath(path, type === 1)
            else transfer.importFromPath(path)
        }
        onCancelled: transfer.cancel(mode !== "save")
    }
    // Asked when an export would write over files there already.
    Loader {
        id: confirmReplace
        active: transfer.replacing.length > 0
        onLoaded: item.open()
        sourceComponent: ReplaceExportDialog {
            names: transfer.replacing
            onAccepted: transfer.confirmExport()
            onRejected: transfer.cancel(false)
        }
    }

    Loader {
        id: confirmClear
        active: false
        sourceComponent: ClearHistoryDialog { onAccepted: overview.clearAll() }
    }
}
