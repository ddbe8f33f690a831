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
                exportDialog.active = true
                exportDialog.item.selectedFile = exportDialog.item.currentFolder + "/" + transfer.suggestedName
                exportDialog.item.open()
            }
        }
        Pill {
            objectName: "importHistory"
            enabled: !transfer.busy
            anchors.verticalCenter: parent.verticalCenter
            text: "import\u2026"
            fontSize: Style.fontSmall
            onClicked: {
                importDialog.active = true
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
                fontSize: 12
                onClicked: transfer.cancel()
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
        sourceComponent: ExportDialog { onAccepted: transfer.exportTo(selectedFile) }
    }
    Loader {
        id: importDialog
        active: false
        sourceComponent: ImportDialog { onAccepted: transfer.importFrom(selectedFile) }
    }

    Loader {
        id: confirmClear
        active: false
        sourceComponent: ClearHistoryDialog { onAccepted: overview.clearAll() }
    }
}
