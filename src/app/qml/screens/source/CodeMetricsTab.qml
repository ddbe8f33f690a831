import QtQuick
import Quillow

// The metrics tab: the status and the open file's size, the six figure cards, and the history of
// every code-lab run with the open file's runs marked.
Column {
    id: tab
    objectName: "codeMetricsTab"
    property CodeLab lab
    property LabRun figures
    property bool narrow: false
    spacing: 18

    FileHistory { id: history; objectName: "fileHistory" }

    Row {
        objectName: "codeMetricsHead"
        spacing: 10
        LabStatusChip { status: tab.figures.status; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "codeMetricsFile"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.StyledText
            text: tab.lab.hasFile ? "<b>" + tab.lab.fileName + "</b>" + tab.lab.fileFigures
                                  : "pick a file in Browse to see its metrics"
            font.family: Style.uiFont
            font.pixelSize: 14
            color: tab.lab.hasFile ? Style.text : Style.dim
        }
    }

    LabMetricGrid {
        objectName: "codeMetricGrid"
        width: tab.width
        narrow: tab.narrow
        tiles: tab.figures.tiles
    }

    Text {
        objectName: "fileHistoryEmpty"
        visible: !history.loading && history.count === 0
        width: tab.width
        horizontalAlignment: Text.AlignHCenter
        topPadding: 10
        text: "finish a file to record it here \u2014 past runs build this history."
        font.family: Style.uiFont
        font.pixelSize: 13
        color: Style.dim
    }

    Column {
        objectName: "fileHistoryRuns"
        visible: history.count > 0
        width: tab.width
        spacing: 12
        Text {
            objectName: "fileHistoryTitle"
            text: history.title
            font.family: Style.uiFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Style.text
        }
        HistoryChart {
            visible: history.count > 1
            width: parent.width
            series: history.chart
        }
        ResultTable {
            objectName: "fileHistoryTable"
            width: parent.width
            model: history.table
            fadeInvalid: true
            maxHeight: 320
        }
    }
}
