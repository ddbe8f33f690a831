// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One of the weakest keys: the character, a bar filled to its accuracy in its heat colour, the
// accuracy and the latency; below, the keys most often typed in its place.
Item {
    id: row
    property string label: ""
    property int percent: 0
    property string latency: ""
    property color heat
    property string instead: ""
    property int enterDelay: 0

    // Where the layout boxes the rows (soft, terminal), the content sits inside the box.
    readonly property bool boxed: Style.weakKeyRowEdgeWidth > 0
    readonly property int pad: boxed ? 10 : 0
    implicitHeight: 26 + (instead !== "" ? 16 : 0) + (boxed ? 8 : 0)
    Accessible.role: Accessible.ListItem
    Accessible.name: (label === "\u2423" ? "space" : label) + ", " + percent + " percent accurate, " + latency
                     + (instead !== "" ? ", typed instead: " + instead : "")
    EnterMotion { id: enter; delay: row.enterDelay }
    opacity: enter.progress
    transform: Translate { y: (1 - enter.progress) * 12 }

    Rectangle {
        objectName: "weakKeyBox"
        anchors.fill: parent
        visible: row.boxed
        radius: Style.radius
        color: Style.weakKeyRowColor
        border.width: Style.weakKeyRowEdgeWidth
        border.color: Style.weakKeyRowEdge
        SurfaceShadow { shade: Style.weakKeyRowShade }
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.leftMargin: row.pad
        anchors.rightMargin: row.pad
        anchors.topMargin: row.boxed ? 4 : 0

        Text {
            id: keyLabel
            width: 28
            height: 26
            text: row.label
            font.family: Style.monoFont
            font.pixelSize: Style.fontLarge
            color: Style.primary
        }
        Rectangle {
            id: track
            anchors.left: keyLabel.right
            anchors.right: figures.left
            anchors.rightMargin: 12
            y: 11
            height: 4
            radius: 2
            color: Style.bgInput
            Rectangle {
                width: parent.width * row.percent / 100
                height: parent.height
                radius: 2
                color: row.heat.valid ? row.heat : Style.faint
            }
        }
        Text {
            id: figures
            anchors.right: parent.right
            height: 26
            verticalAlignment: Text.AlignVCenter
            width: 110
            horizontalAlignment: Text.AlignRight
            text: row.percent + "%  " + row.latency
            font.family: Style.monoFont
            font.pixelSize: Style.fontSmall
            color: Style.dim
        }
        Text {
            objectName: "typedInstead"
            visible: row.instead !== ""
            x: keyLabel.width
            y: 24
            text: "typed instead: " + row.instead
            font.family: Style.monoFont
            font.pixelSize: Style.fontCaption
            color: Style.dim
        }
    }
}
