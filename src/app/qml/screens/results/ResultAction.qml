// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A button of the results actions row: icon, label and an optional key-cap hint.
Item {
    id: action
    property string icon: ""
    property string text: ""
    property string keyHint: ""
    property string tooltip: ""
    property bool active: false
    signal clicked()

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: text.trim()
    Accessible.onPressAction: action.clicked()

    transform: Translate { y: mouse.containsMouse && !Motion.reduced ? -2 : 0; Behavior on y { NumberAnimation { duration: Motion.speed } } }
    scale: mouse.pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: Motion.fast } }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.actionColor
        border.width: Style.actionEdgeWidth
        border.color: Style.actionEdge
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Icon {
            name: action.icon
            size: 15
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: action.text
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: action.active || mouse.containsMouse ? (action.active ? Style.primary : Style.text) : Style.dim
            Behavior on color { ColorAnimation { duration: Motion.speed } }
        }
        KeyCap {
            visible: action.keyHint !== ""
            text: action.keyHint
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Style.pointingCursor
        onClicked: action.clicked()
    }

    ToolTipText { text: action.tooltip; shown: action.tooltip !== "" && mouse.containsMouse }
}
