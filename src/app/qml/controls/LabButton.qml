// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's framed button: lower-case label on the elevated background with a 1 px border that
// turns primary on hover; `accent` fills it with primary. An optional icon and tooltip.
Rectangle {
    id: button
    property string text: ""
    property string icon: ""
    property string tooltip: ""
    property bool accent: false
    signal clicked()

    implicitWidth: row.implicitWidth + 26
    implicitHeight: Math.max(label.implicitHeight, 14) + 10
    radius: Style.radius
    color: accent ? Style.primary : Style.bgElev
    border.width: 1
    border.color: accent ? Style.primary : mouse.containsMouse && enabled ? Style.primary : Style.border
    opacity: enabled ? 1 : 0.35
    Behavior on border.color { ColorAnimation { duration: Motion.speed } }
    Accessible.role: Accessible.Button
    Accessible.name: text !== "" ? text : tooltip
    Accessible.onPressAction: if (enabled) button.clicked()
    scale: mouse.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: Motion.fast } }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Icon {
            visible: button.icon !== ""
            name: button.icon
            size: 13
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: button.accent ? Style.bg : mouse.containsMouse && button.enabled ? Style.primary : Style.text
            Behavior on color { ColorAnimation { duration: Motion.speed } }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Style.pointingCursor
        onClicked: button.clicked()
    }
    ToolTipText {
        text: button.tooltip
        shown: button.tooltip !== "" && mouse.containsMouse
    }
}
