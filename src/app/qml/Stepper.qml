import QtQuick
import Quillow

// Minus, value, plus; clamped to its bounds.
Row {
    id: stepper
    property int value: 0
    property int step: 1
    property int minimum: 0
    property int maximum: 100
    property string what: ""
    property bool offAtZero: false
    signal chosen(int value)
    spacing: 6

    Rectangle {
        width: 30; height: 26; radius: Theme.radius / 2 + 2
        color: Theme.bgInput
        Icon { anchors.centerIn: parent; name: "minus"; size: 14; color: Theme.text }
        Accessible.role: Accessible.Button
        Accessible.name: "decrease " + stepper.what
        MouseArea { anchors.fill: parent; cursorShape: Theme.pointingCursor
            onClicked: stepper.chosen(Math.max(stepper.minimum, stepper.value - stepper.step)) }
    }
    Text {
        objectName: "stepperValue"
        width: Math.max(28, implicitWidth)
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: stepper.offAtZero && stepper.value === 0 ? "off" : stepper.value
        font.family: Theme.monoFont; font.pixelSize: 14
        color: Theme.primary
    }
    Rectangle {
        width: 30; height: 26; radius: Theme.radius / 2 + 2
        color: Theme.bgInput
        Icon { anchors.centerIn: parent; name: "plus"; size: 14; color: Theme.text }
        Accessible.role: Accessible.Button
        Accessible.name: "increase " + stepper.what
        MouseArea { anchors.fill: parent; cursorShape: Theme.pointingCursor
            onClicked: stepper.chosen(Math.min(stepper.maximum, stepper.value + stepper.step)) }
    }
}
