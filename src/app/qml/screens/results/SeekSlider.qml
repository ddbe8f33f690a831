// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A horizontal range from 0 to `to` in whole steps; dragging or clicking reports `moved`.
Item {
    id: slider
    property int to: 0
    property int value: 0
    signal moved(int value)

    implicitHeight: 18
    Accessible.role: Accessible.Slider
    Accessible.name: "seek timeline"
    activeFocusOnTab: true
    Keys.onLeftPressed: if (value > 0) slider.moved(value - 1)
    Keys.onRightPressed: if (value < to) slider.moved(value + 1)

    readonly property real fraction: to > 0 ? value / to : 0

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 4
        radius: 2
        color: Style.faint
        Rectangle {
            width: track.width * slider.fraction
            height: parent.height
            radius: 2
            color: Style.primary
        }
    }
    Rectangle {
        x: slider.fraction * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 7
        color: Style.primary
        border.color: Style.bg
        border.width: 2
        scale: drag.pressed ? 1.15 : 1
        Behavior on scale { NumberAnimation { duration: Motion.fast } }
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        anchors.topMargin: -4
        anchors.bottomMargin: -4
        cursorShape: Style.pointingCursor
        function report(x: real): void {
            if (slider.to <= 0) return
            const v = Math.round(Math.max(0, Math.min(1, (x - 7) / (slider.width - 14))) * slider.to)
            slider.moved(v)
        }
        onPressed: (mouse) => report(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) report(mouse.x) }
    }
}
