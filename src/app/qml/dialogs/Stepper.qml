// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Minus, value, plus; clamped to its bounds.
Row {
    id: stepper
    property int value: 0
    property numberRange range
    property string what: ""
    property bool offAtZero: false
    signal chosen(int value)
    spacing: 6

    Rectangle {
        width: 30; height: 26; radius: Style.radius / 2 + 2
        color: Style.bgInput
        Icon { anchors.centerIn: parent; name: "minus"; size: 14; color: Style.text }
        Accessible.role: Accessible.Button
        Accessible.name: "decrease " + stepper.what
        MouseArea { anchors.fill: parent; cursorShape: Style.pointingCursor
            onClicked: stepper.chosen(Math.max(stepper.range.minimum, stepper.value - stepper.range.step)) }
    }
    Text {
        objectName: "stepperValue"
        width: Math.max(28, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: stepper.offAtZero && stepper.value === 0 ? "off" : stepper.value
        font.family: Style.monoFont; font.pixelSize: Style.fontMedium
        color: Style.primary
    }
    Rectangle {
        width: 30; height: 26; radius: Style.radius / 2 + 2
        color: Style.bgInput
        Icon { anchors.centerIn: parent; name: "plus"; size: 14; color: Style.text }
        Accessible.role: Accessible.Button
        Accessible.name: "increase " + stepper.what
        MouseArea { anchors.fill: parent; cursorShape: Style.pointingCursor
            onClicked: stepper.chosen(Math.min(stepper.range.maximum, stepper.value + stepper.range.step)) }
    }
}
