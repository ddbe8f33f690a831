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

    function decrease(): void { stepper.chosen(Math.max(stepper.range.minimum, stepper.value - stepper.range.step)) }
    function increase(): void { stepper.chosen(Math.min(stepper.range.maximum, stepper.value + stepper.range.step)) }

    component StepButton: Rectangle {
        id: step
        property string icon
        signal pressed()
        width: 30; height: 26; radius: Style.radius / 2 + 2
        color: Style.bgInput
        activeFocusOnTab: true
        Icon { anchors.centerIn: parent; name: step.icon; size: 14; color: Style.text }
        Accessible.role: Accessible.Button
        Accessible.focusable: true
        Accessible.onPressAction: step.pressed()
        // Up and Down step the value from either button.
        Keys.onUpPressed: stepper.increase()
        Keys.onDownPressed: stepper.decrease()
        FocusRing { radius: parent.radius + 4; onActivated: step.pressed() }
        MouseArea { anchors.fill: parent; cursorShape: Style.pointingCursor; onClicked: step.pressed() }
    }

    StepButton {
        icon: "minus"
        Accessible.name: "decrease " + stepper.what
        onPressed: stepper.decrease()
    }
    Text {
        objectName: "stepperValue"
        width: Math.max(28, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: stepper.offAtZero && stepper.value === 0 ? "off" : stepper.value
        font.family: Style.monoFont; font.pixelSize: Style.fontMedium
        color: Style.primary
        Accessible.role: Accessible.StaticText
        Accessible.name: stepper.what + ": " + text
    }
    StepButton {
        icon: "plus"
        Accessible.name: "increase " + stepper.what
        onPressed: stepper.increase()
    }
}
