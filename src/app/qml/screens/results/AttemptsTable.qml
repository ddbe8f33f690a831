import QtQuick
import Quillow

// Every attempt on the current text, newest first, under a fixed header row.
Column {
    id: table
    property AttemptsModel attempts: null
    spacing: 0

    SectionLabel {
        objectName: "attemptsTitle"
        text: "this text \u00b7 " + (table.attempts ? table.attempts.count : 0) + " attempts"
    }

    Row {
        width: table.width
        height: 28
        Repeater {
            model: table.attempts ? table.attempts.titles : []
            Text {
                required property string modelData
                required property int index
                width: table.width * table.attempts.widths[index]
                leftPadding: 12
                rightPadding: 12
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                text: modelData
                font.family: Style.uiFont
                font.pixelSize: 12
                color: Style.dim
            }
        }
    }
    Rectangle { width: table.width; height: 1; color: Style.faint }

    ListView {
        id: list
        objectName: "attemptsList"
        width: table.width
        height: Math.min(contentHeight, 208)
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: table.attempts
        delegate: Item {
            id: rowItem
            required property var cells
            required property bool latest
            required property bool invalid
            width: list.width
            height: 32
            Rectangle {
                anchors.fill: parent
                visible: rowItem.latest
                color: Style.withAlpha(Style.primary, 0.15)
                Rectangle { width: 3; height: parent.height; color: Style.primary }
            }
            Row {
                anchors.fill: parent
                Repeater {
                    model: rowItem.cells
                    Text {
                        required property string modelData
                        required property int index
                        width: table.width * table.attempts.widths[index]
                        height: rowItem.height
                        leftPadding: 12
                        rightPadding: 12
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                        text: modelData
                        font.family: Style.monoFont
                        font.pixelSize: 13
                        color: rowItem.invalid && !rowItem.latest ? Style.faint : Style.text
                    }
                }
            }
        }
    }
}
