import QtQuick
import Quillow

// Every stored test, newest first: summary tiles, the speed chart of the newest 100 and the
// table; "export…" and "import…" take everything out and in; "clear history" erases it all after
// a confirmation.
Column {
    id: view
    objectName: "historyView"
    spacing: 20
    readonly property bool fromTop: true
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
        width: view.width
        title: "history"
        Pill {
            objectName: "exportHistory"
            visible: overview.count > 0
            enabled: !transfer.busy
            anchors.verticalCenter: parent.verticalCenter
            text: "export\u2026"
            fontSize: 12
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
            fontSize: 12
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
            fontSize: 12
            onClicked: {
                confirmClear.active = true
                confirmClear.item.open()
            }
        }
    }

    // What an export or import is doing, then what came of it.
    Column {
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
            font.pixelSize: 13
            color: transfer.failed ? Style.error : Style.dim
        }
        // An indeterminate bar, moving only while the work runs.
        Rectangle {
            visible: transfer.busy
            width: parent.width
            height: 2
            radius: 1
            color: Style.faint
            clip: true
            Rectangle {
                id: runner
                width: parent.width / 4
                height: parent.height
                radius: 1
                color: Style.primary
                NumberAnimation on x {
                    running: transfer.busy
                    loops: Animation.Infinite
                    from: -runner.width
                    to: runner.parent.width
                    duration: 1200
                }
            }
        }
    }

    Text {
        objectName: "historyEmpty"
        visible: overview.count === 0
        width: view.width
        topPadding: 40
        bottomPadding: 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "No tests recorded yet \u2014 complete a test and it'll be saved here, persisted across restarts."
        font.family: Style.uiFont
        font.pixelSize: 14
        color: Style.dim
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
                valueSize: 24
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
