// SPDX-License-Identifier: GPL-3.0-or-later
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
            LabStatusChip { status: tab.figures.status; word: tab.figures.statusWord; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "bibleMetricsChapter"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.StyledText
                text: tab.lab.hasChapter
                      ? "<b>" + tab.lab.bookName + " " + tab.lab.chapter + "</b>" + tab.lab.metricsLine
                      : "open a chapter to see its metrics"
                font.family: Style.uiFont
                font.pixelSize: Style.fontMedium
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
            font.pixelSize: Style.fontMedium
            color: Style.dim
        }
    }

    LabMetricGrid {
        objectName: "bibleMetricGrid"
        width: tab.width
        narrow: tab.narrow
        tiles: tab.figures.tiles
    }

    LabHistoryPanel {
        width: tab.width
        history: tab.history
        name: "bibleHistory"
        title: tab.history.title
        emptyText: "finish a chapter to record it here \u2014 past runs build this history."
    }
}
