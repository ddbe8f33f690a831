// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The six weakest keys with their accuracy (the tooltip adds the latency) and the drill on them.
Column {
    id: keys
    property var model
    property int count: 0
    signal drill()
    spacing: 0

    SectionLabel { text: "problem keys" }

    Text {
        objectName: "problemKeysEmpty"
        visible: keys.count === 0
        width: keys.width
        wrapMode: Text.Wrap
        text: "Type a few lessons and your weakest keys will appear here with a targeted drill."
        font.family: Style.uiFont
        font.pixelSize: Style.fontBody
        color: Style.dim
    }

    Flow {
        visible: keys.count > 0
        width: keys.width
        spacing: 8
        Repeater {
            model: keys.model
            Rectangle {
                id: tile
                required property string label
                required property int percent
                required property string tip
                objectName: "problemKey-" + label
                width: Math.max(48, tileColumn.implicitWidth + 16)
                height: tileColumn.implicitHeight + 12
                radius: 6
                color: Style.bgInput
                Accessible.role: Accessible.StaticText
                Accessible.name: label + " " + tip
                Column {
                    id: tileColumn
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.label
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontSubtitle
                        color: Style.error
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.percent + "%"
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontCaption
                        color: Style.dim
                    }
                }
                HoverHandler { id: hover }
                ToolTipText { text: tile.tip; shown: hover.hovered }
            }
        }
        Pill {
            objectName: "drillProblemKeys"
            icon: "target"
            text: " drill these keys"
            fontSize: Style.fontSmall
            onClicked: keys.drill()
        }
    }
}
