// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's past runs: a line inviting the first run while there are none, else the title, the
// speed chart (from two runs on) and the table of runs. Its items are named after `name`.
Column {
    id: panel
    property LabHistory history
    property string title: ""
    property string name: ""
    property string emptyText: ""
    // Shown while either part is (a child's own `visible` would follow the panel's).
    readonly property bool none: !history.loading && history.count === 0
    visible: none || history.count > 0

    Text {
        id: empty
        objectName: panel.name + "Empty"
        visible: panel.none
        width: panel.width
        horizontalAlignment: Text.AlignHCenter
        topPadding: 10
        text: panel.emptyText
        font.family: Style.uiFont
        font.pixelSize: Style.fontBody
        color: Style.dim
    }

    Column {
        id: runs
        objectName: panel.name + "Runs"
        visible: panel.history.count > 0
        width: panel.width
        spacing: 12
        Text {
            objectName: panel.name + "Title"
            text: panel.title
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            font.weight: Font.DemiBold
            color: Style.text
        }
        HistoryChart {
            visible: panel.history.count > 1
            width: parent.width
            series: panel.history.chart
        }
        ResultTable {
            objectName: panel.name + "Table"
            width: parent.width
            model: panel.history.table
            fadeInvalid: true
            maxHeight: 320
        }
    }
}
