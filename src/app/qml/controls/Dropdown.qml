// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A themed single-choice list.
Item {
    id: dropdown
    property string value: ""
    property var options: []
    property bool open: false
    signal changed(string value)

    width: 190
    implicitWidth: width
    implicitHeight: button.height
    z: open ? 1000 : 0

    readonly property var currentOption: {
        for (var i = 0; i < options.length; ++i) if (options[i].value === value) return options[i]
        return null
    }

    Rectangle {
        id: button
        width: dropdown.width
        height: label.implicitHeight + 8
        radius: 7
        color: Style.bgInput
        border.color: dropdown.open || buttonMouse.containsMouse ? Style.primary : Style.border
        Behavior on border.color { ColorAnimation { duration: Motion.speed } }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Text {
                id: label
                text: dropdown.currentOption ? dropdown.currentOption.label : ""
                font.family: Style.uiFont; font.pixelSize: Style.fontBody
                color: Style.text
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: dropdown.currentOption && dropdown.currentOption.hint ? dropdown.currentOption.hint : ""
                font.family: Style.uiFont; font.pixelSize: Style.fontTiny; font.letterSpacing: 1
                color: Style.primaryDim
            }
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 14
            color: Style.dim
            rotation: dropdown.open ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: Motion.speed } }
        }
        MouseArea {
            id: buttonMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Style.pointingCursor
            onClicked: dropdown.open = !dropdown.open
        }
    }

    // A press outside the button and the list closes the list and still reaches what lies
    // under it; the press is never taken here.
    MouseArea {
        id: outside
        // Tells pointer-checking tests that a press here goes on to what lies below.
        readonly property bool passesPresses: true
        visible: dropdown.open
        parent: dropdown.Window.contentItem
        anchors.fill: parent
        z: 999
        onPressed: (mouse) => {
            mouse.accepted = false
            if (!button.contains(mapToItem(button, mouse.x, mouse.y))
                    && !list.contains(mapToItem(list, mouse.x, mouse.y)))
                dropdown.open = false
        }
    }

    Rectangle {
        id: list
        parent: dropdown.Window.contentItem
        z: 1000
        visible: opacity > 0
        readonly property point anchorPoint: dropdown.mapToItem(parent, dropdown.width, button.height + 6)
        width: Math.max(210, dropdown.width)
        height: Math.min(320, column.implicitHeight + 10)
        x: anchorPoint.x - width
        // Comes down 6 px from scale 0.96 as it opens, and goes back up as it closes.
        property real lift: dropdown.open ? 0 : (Motion.reduced ? 0 : -6)
        y: anchorPoint.y + lift
        opacity: dropdown.open ? 1 : 0
        scale: dropdown.open ? 1 : (Motion.reduced ? 1 : 0.96)
        transformOrigin: Item.TopRight
        Behavior on lift {
            enabled: !Motion.reduced
            NumberAnimation { duration: dropdown.open ? Motion.base : Motion.fast; easing: dropdown.open ? Motion.easeSpring : Motion.easeOut }
        }
        Behavior on opacity { NumberAnimation { duration: Motion.fast } }
        Behavior on scale { NumberAnimation { duration: dropdown.open ? Motion.base : Motion.fast; easing: dropdown.open ? Motion.easeSpring : Motion.easeOut } }
        color: Style.bgElev
        border.color: Style.border
        radius: 10
        SurfaceShadow { shade: Style.listShade }

        Flickable {
            anchors.fill: parent
            anchors.margins: 5
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                width: parent.width
                Repeater {
                    model: dropdown.options
                    Rectangle {
                        required property dropdownOption modelData
                        required property int index
                        readonly property bool current: modelData.value === dropdown.value
                        objectName: "option-" + modelData.value
                        width: column.width
                        height: optionLabel.implicitHeight + 14
                        radius: 6
                        color: current ? Style.withAlpha(Style.primary, 0.10)
                             : optionMouse.containsMouse ? Style.bgInput : "transparent"
                        opacity: dropdown.open ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Motion.fast + index * (Motion.reduced ? 0 : 30) } }
                        Text {
                            id: optionLabel
                            anchors.left: parent.left; anchors.leftMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            font.family: Style.uiFont; font.pixelSize: Style.fontBody
                            color: parent.current ? Style.primary : optionMouse.containsMouse ? Style.text : Style.dim
                        }
                        Text {
                            anchors.right: parent.right; anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.hint
                            font.family: Style.uiFont; font.pixelSize: Style.fontTiny; font.letterSpacing: 1
                            color: Style.primaryDim
                        }
                        MouseArea {
                            id: optionMouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Style.pointingCursor
                            onClicked: { dropdown.open = false; dropdown.changed(modelData.value) }
                        }
                    }
                }
            }
        }
    }

    // Escape closes the open list before anything else sees it.
    Shortcut {
        enabled: dropdown.open
        sequence: "Escape"
        onActivated: dropdown.open = false
    }
}
