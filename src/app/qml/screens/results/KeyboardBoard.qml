// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The on-screen keyboard of the layout typed on, with the keys that produce `active` lit (Shift
// and AltGr too when the character needs them). A two-row Enter is drawn by its upper part.
Column {
    id: board
    property string active: ""
    readonly property real unit: (Math.min(680, width) - 14 * 6) / 15
    spacing: 6
    Accessible.ignored: true

    Repeater {
        model: KeyboardModel.rows
        Row {
            id: keyRow
            required property var modelData
            required property int index
            anchors.horizontalCenter: parent.horizontalCenter
            height: 40
            spacing: 6
            Repeater {
                model: keyRow.modelData
                Rectangle {
                    id: key
                    required property boardKeyRow modelData
                    required property int index
                    readonly property bool lit: KeyboardModel.lit(keyRow.index, index, board.active)
                    // The main legend, as drawn.
                    readonly property string capText: modelData.modifier ? modelData.legend : modelData.lower
                    readonly property string upperText: modelData.upper
                    readonly property string altGrText: modelData.altGr
                    objectName: modelData.name !== "" ? board.objectName + "-" + modelData.name : ""
                    width: board.unit * modelData.width + 6 * (modelData.width - 1)
                    readonly property real lowerWidth: board.unit * 1.25 + 6 * 0.25
                    height: 40
                    radius: 6
                    opacity: modelData.tall === 2 ? 0 : 1
                    color: lit ? Style.primary : Style.bgElev
                    border.color: lit ? Style.primary : Style.border
                    // The lower part of a two-row Enter, and a patch over the seam between them.
                    Rectangle {
                        visible: key.modelData.tall === 1
                        z: -1
                        anchors.right: parent.right
                        width: key.lowerWidth
                        height: 2 * 40 + board.spacing
                        radius: key.radius
                        color: key.color
                        border.color: key.border.color
                    }
                    Rectangle {
                        visible: key.modelData.tall === 1
                        anchors.right: parent.right
                        anchors.rightMargin: 1
                        y: parent.height - key.radius - 1
                        width: key.lowerWidth - 2
                        height: key.radius * 2 + 2
                        color: key.color
                    }
                    scale: 1
                    onLitChanged: if (lit && !Motion.reduced) pop.restart()
                    SequentialAnimation {
                        id: pop
                        NumberAnimation { target: key; property: "scale"; from: 0.9; to: 1.1; duration: 110 }
                        NumberAnimation { target: key; property: "scale"; to: 1; duration: 110 }
                    }
                    Rectangle {
                        visible: key.lit
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: 9
                        color: "transparent"
                        border.width: 3
                        border.color: Style.withAlpha(Style.primary, 0.3)
                    }
                    Text {
                        visible: key.upperText !== ""
                        anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 4
                        text: key.upperText
                        font.family: Style.monoFont; font.pixelSize: Style.fontTiny
                        opacity: 0.7
                        color: key.lit ? Style.bg : Style.dim
                    }
                    Text {
                        visible: key.altGrText !== ""
                        anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 4
                        text: key.altGrText
                        font.family: Style.monoFont; font.pixelSize: Style.fontTiny
                        opacity: 0.7
                        color: key.lit ? Style.bg : Style.dim
                    }
                    Text {
                        anchors.centerIn: parent
                        text: key.capText
                        font.family: key.modelData.modifier ? Style.uiFont : Style.monoFont
                        font.pixelSize: key.modelData.modifier ? Style.fontCaption : Style.fontBody
                        color: key.lit ? Style.bg : Style.dim
                    }
                    Rectangle {
                        visible: key.modelData.home
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 6
                        width: 8; height: 2
                        opacity: 0.6
                        color: key.lit ? Style.bg : Style.dim
                    }
                }
            }
        }
    }
}
