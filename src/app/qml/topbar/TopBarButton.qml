// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A top-bar button: dim text, text colour on hover, primary when active.
Item {
    id: button
    property alias text: label.text
    property string symbol: ""
    property bool active: false
    property string tooltip: ""
    signal clicked()

    implicitWidth: row.implicitWidth + 18
    implicitHeight: Style.barButtonHeight
    scale: mouse.pressed ? 0.93 : 1
    Behavior on scale { NumberAnimation { duration: Motion.fast; easing.type: Easing.OutCubic } }
    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: button.clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Loader {
            active: button.symbol !== ""
            visible: active
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Text {
                text: button.symbol
                font.family: Style.uiFont
                font.pixelSize: Style.fontSmall
                opacity: 0.85
                color: label.color
            }
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: button.active ? Style.primary : mouse.containsMouse ? Style.text : Style.dim
            Behavior on color { ColorAnimation { duration: Motion.speed } }
        }
    }

    // Built on first hover; most buttons are never hovered.
    Loader {
        anchors.fill: parent
        active: button.tooltip !== "" && (mouse.containsMouse || item !== null)
        sourceComponent: Item {
            ToolTipText {
                text: button.tooltip
                shown: mouse.containsMouse
            }
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Style.pointingCursor
        onClicked: button.clicked()
    }
}
