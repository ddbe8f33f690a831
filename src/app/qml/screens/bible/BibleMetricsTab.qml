import QtQuick
import Quillow

// The metrics tab: the head line, the six figure cards and the history of Bible runs.
Column {
    id: tab
    objectName: "bibleMetricsTab"
    property BibleLab lab
    property LabRun figures
    property BibleHistory history
    property bool narrow: false
    spacing: 18

    Item {
        objectName: "bibleMetricsHead"
        width: tab.width
        height: Math.max(head.implicitHeight, allTime.implicitHeight)
        Row {
            id: head
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            LabStatusChip { status: tab.figures.status; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "bibleMetricsChapter"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                text: tab.lab.hasChapter
                      ? "<b>" + tab.lab.bookName + " " + tab.lab.chapter + "</b>" + tab.lab.metricsLine
                      : "open a chapter to see its metrics"
                font.family: Style.uiFont
                font.pixelSize: 14
                color: Style.text
            }
        }
        Text {
            id: allTime
            objectName: "bibleAllTime"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: tab.history.totalRuns > 0
            textFormat: Text.StyledText
            readonly property string hl: Style.primary
            text: "all-time avg <font color='" + hl + "'>" + tab.history.avgWpm + "</font> wpm \u00b7 best <font color='" + hl + "'>"
                  + tab.history.bestWpm + "</font> \u00b7 <font color='" + hl + "'>" + tab.history.avgAccuracy
                  + "</font>% acc \u00b7 <font color='" + hl + "'>" + tab.history.totalRuns + "</font> runs"
            font.family: Style.monoFont
            font.pixelSize: 14
            color: Style.dim
        }
    }

    LabMetricGrid {
        objectName: "bibleMetricGrid"
        width: tab.width
        narrow: tab.narrow
        tiles: tab.figures.tiles
    }

    Text {
        objectName: "bibleHistoryEmpty"
        visible: !tab.history.loading && tab.history.count === 0
        width: tab.width
        horizontalAlignment: Text.AlignHCenter
        topPadding: 10
        text: "finish a chapter to record it here \u2014 past runs build this history."
        font.family: Style.uiFont
        font.pixelSize: 13
        color: Style.dim
    }

    Column {
        objectName: "bibleHistoryRuns"
        visible: tab.history.count > 0
        width: tab.width
        spacing: 12
        Text {
            objectName: "bibleHistoryTitle"
            text: tab.history.title
            font.family: Style.uiFont
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Style.text
        }
        HistoryChart {
            visible: tab.history.count > 1
            width: parent.width
            series: tab.history.chart
        }
        ResultTable {
            objectName: "bibleHistoryTable"
            width: parent.width
            model: tab.history.table
            fadeInvalid: true
            maxHeight: 320
        }
    }
}
