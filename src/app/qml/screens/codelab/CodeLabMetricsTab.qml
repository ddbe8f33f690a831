// SPDX-License-Identifier: GPL-3.0-or-later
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

    FileHistory { id: runs; objectName: "fileHistory" }

    Row {
        objectName: "codeMetricsHead"
        spacing: 10
        LabStatusChip { status: tab.figures.status; word: tab.figures.statusWord; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "codeMetricsFile"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.StyledText
            text: tab.lab.hasFile ? "<b>" + tab.lab.fileName + "</b>" + tab.lab.fileFigures
                                  : "pick a file in Browse to see its metrics"
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: tab.lab.hasFile ? Style.text : Style.dim
        }
    }

    LabMetricGrid {
        objectName: "codeMetricGrid"
        width: tab.width
        narrow: tab.narrow
        tiles: tab.figures.tiles
    }

    LabHistoryPanel {
        width: tab.width
        history: runs
        name: "fileHistory"
        title: runs.title
        emptyText: "finish a file to record it here \u2014 past runs build this history."
    }
}
