// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One key of the accuracy heatmap: its character, its accuracy at the bottom edge, its heat
// colour; selected keys are outlined. Lifts on hover, shrinks while pressed.
Item {
    id: key
    property string label: ""
    property string percent: ""
    property string tip: ""
    property color heat
    property bool selected: false
    property int enterDelay: 0
    signal toggled()

    width: 38
    height: 38
    Accessible.role: Accessible.CheckBox
    Accessible.name: tip
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: key.toggled()

    EnterMotion { id: enter; delay: key.enterDelay }
    opacity: enter.progress
    scale: (0.98 + 0.02 * enter.progress) * (mouse.pressed ? 0.9 : 1)
    Behavior on scale { enabled: enter.progress >= 1; NumberAnimation { duration: Motion.fast } }

    Rectangle {
        id: face
        width: parent.width
        height: parent.height
        y: (1 - enter.progress) * 12 + (mouse.containsMouse && !Motion.reduced ? -2 : 0)
        Behavior on y { enabled: enter.progress >= 1; NumberAnimation { duration: Motion.speed } }
        radius: 6
        color: key.heat.valid ? key.heat : Style.bgInput
        border.width: key.selected ? 2 : 0
        border.color: Style.primary

        Text {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: key.percent !== "" ? -3 : 0
            text: key.label
            font.family: Style.monoFont
            font.pixelSize: Style.fontLarge
            color: Style.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2
            text: key.percent
            font.family: Style.monoFont
            font.pixelSize: Style.fontMicro
            color: Style.text
            opacity: 0.75
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Style.pointingCursor
        onClicked: key.toggled()
    }
    ToolTipText { text: key.tip; shown: mouse.containsMouse }
}
