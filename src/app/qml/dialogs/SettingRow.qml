// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A dim label on the left and a control on the right.
Item {
    property alias label: labelText.text
    default property alias control: slot.data
    width: parent ? parent.width : 0
    height: Math.max(labelText.implicitHeight, slot.height)
    Text {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        font.family: Style.uiFont; font.pixelSize: Style.fontMedium
        color: Style.dim
    }
    Item {
        id: slot
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: children.length > 0 ? children[0].implicitWidth : 0
        height: children.length > 0 ? children[0].implicitHeight : 0
    }
}
