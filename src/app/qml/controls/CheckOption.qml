// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A check box and its label: a click or Space flips `checked`. Reached with Tab; a click does not
// take the focus from where the user types.
Item {
    id: option
    property bool checked: false
    property alias text: label.text
    // Keys pressed here stay here (the key router leaves them alone).
    readonly property bool keepsKeys: true
    signal toggled()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: label.text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true
    Accessible.onPressAction: option.toggled()
    Accessible.onToggleAction: option.toggled()
    Keys.onSpacePressed: (event) => { if (!event.isAutoRepeat) option.toggled() }

    Row {
        id: row
        spacing: 7
        Rectangle {
            id: box
            width: 14; height: 14; radius: 3
            anchors.verticalCenter: parent.verticalCenter
            color: option.checked ? Style.primary : "transparent"
            border.color: Style.primary
            Behavior on color { ColorAnimation { duration: Motion.speed } }
            Icon { anchors.centerIn: parent; visible: option.checked; name: "check"; size: 12; color: Style.bg }
            // The keyboard focus ring: 2 px of primary, 2 px away.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: 4
                color: "transparent"
                border.width: 2
                border.color: Style.primary
                visible: option.activeFocus
            }
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.uiFont; font.pixelSize: Style.fontSmall
            color: Style.dim
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Style.pointingCursor
        onClicked: option.toggled()
    }
}
