// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The on-screen keyboard with the keys that produce `active` lit.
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
            spacing: 6
            Repeater {
                model: keyRow.modelData
                Rectangle {
                    id: key
                    required property boardKeyRow modelData
                    required property int index
                    readonly property bool lit: KeyboardModel.lit(keyRow.index, index, board.active)
                    width: board.unit * modelData.width + 6 * (modelData.width - 1)
                    height: 40
                    radius: 6
                    color: lit ? Style.primary : Style.bgElev
                    border.color: lit ? Style.primary : Style.border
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
                        visible: key.modelData.upper !== ""
                        anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 4
                        text: key.modelData.upper
                        font.family: Style.monoFont; font.pixelSize: Style.fontTiny
                        opacity: 0.7
                        color: key.lit ? Style.bg : Style.dim
                    }
                    Text {
                        anchors.centerIn: parent
                        text: key.modelData.modifier ? key.modelData.legend : key.modelData.lower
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
