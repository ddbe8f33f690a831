import QtQuick
import Quillow

// Every attempt on the current text, newest first, under a fixed header row.
Column {
    id: table
    property var rows: []
    spacing: 0

    readonly property var columns: [
        { title: "attempt", width: 0.28 },
        { title: "wpm", width: 0.12 },
        { title: "acc", width: 0.14 },
        { title: "consistency", width: 0.18 },
        { title: "raw", width: 0.12 },
        { title: "time", width: 0.16 }
    ]
    function cells(row) {
        return [row.label, row.wpm, row.accuracy + "%", row.consistency + "%", row.rawWpm, row.seconds + "s"]
    }

    SectionLabel {
        objectName: "attemptsTitle"
        text: "this text \u00b7 " + table.rows.length + " attempts"
    }

    Row {
        width: table.width
        height: 28
        Repeater {
            model: table.columns
            Text {
                required property var modelData
                required property int index
                width: table.width * modelData.width
                leftPadding: 12
                rightPadding: 12
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                text: modelData.title
                font.family: Theme.uiFont
                font.pixelSize: 12
                color: Theme.dim
            }
        }
    }
    Rectangle { width: table.width; height: 1; color: Theme.faint }

    ListView {
        id: list
        objectName: "attemptsList"
        width: table.width
        height: Math.min(contentHeight, 208)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: table.rows
        delegate: Item {
            id: rowItem
            required property var modelData
            width: list.width
            height: 32
            Rectangle {
                anchors.fill: parent
                visible: rowItem.modelData.latest
                color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.15)
                Rectangle { width: 3; height: parent.height; color: Theme.primary }
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: table.cells(rowItem.modelData)
                    Text {
                        required property var modelData
                        required property int index
                        width: table.width * table.columns[index].width
                        height: rowItem.height
                        leftPadding: 12
                        rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        text: modelData
                        font.family: Theme.monoFont
                        font.pixelSize: 13
                        color: rowItem.modelData.invalid && !rowItem.modelData.latest ? Theme.faint : Theme.text
                    }
                }
            }
        }
    }
}
