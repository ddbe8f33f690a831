import QtQuick
import Quillow

// Every stored test, newest first: summary tiles, the speed chart of the newest 100 and the
// table; "clear history" erases them all after a confirmation.
Column {
    id: view
    objectName: "historyView"
    spacing: 20
    readonly property bool fromTop: true

    HistoryOverview { id: overview; objectName: "historyOverview" }

    ScreenHeader {
        width: view.width
        title: "history"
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
        fadeInvalid: true
        rowHeight: 34
    }

    // The confirmation's module loads when it is first asked for.
    Loader {
        id: confirmClear
        active: false
        sourceComponent: ClearHistoryDialog { onAccepted: overview.clearAll() }
    }
}
