// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The general small button: dim text, primary when active.
Item {
    id: pill
    property alias text: label.text
    property bool active: false
    property bool filled: false  // the primary-action variant
    property bool tinted: false  // the active indicator: a primary tint behind the label
    property real pressedScale: 0.96
    property string accessibleName: text
    property string icon: ""
    property bool iconAfter: false  // the icon after the label ("next lesson →")
    property int iconSize: 14
    property int fontSize: Style.fontBody
    property int padX: 10
    property int padY: 4
    signal clicked()

    implicitWidth: row.implicitWidth + padX * 2
    implicitHeight: row.implicitHeight + padY * 2
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.onPressAction: pill.clicked()
    scale: mouse.pressed ? pressedScale : 1
    Behavior on scale { NumberAnimation { duration: Motion.fast } }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        visible: pill.filled
        color: Style.primary
        gradient: pill.filled && Style.accentGradient ? accentGradient : null
        Gradient {
            id: accentGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Style.primary }
            GradientStop { position: 1; color: Style.accent2 }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        visible: pill.tinted && !pill.filled
        color: Style.primaryTint
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        layoutDirection: pill.iconAfter ? Qt.RightToLeft : Qt.LeftToRight
        Icon {
            visible: pill.icon !== ""
            name: pill.icon
            size: pill.iconSize
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.uiFont
            font.pixelSize: pill.fontSize
            color: pill.filled ? Style.filledText
                 : pill.active ? Style.primary : mouse.containsMouse ? Style.text : Style.dim
            Behavior on color { ColorAnimation { duration: Motion.speed } }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Style.pointingCursor
        onClicked: pill.clicked()
    }
}
