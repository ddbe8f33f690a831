// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A 26 px square button stepping to the previous or next chapter.
Rectangle {
    id: nav
    property string icon: ""
    property string tooltip: ""
    signal clicked()
    width: 26
    height: 26
    radius: Style.radius
    color: Style.bgInput
    opacity: enabled ? 1 : 0.35
    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: if (enabled) nav.clicked()
    Icon {
        anchors.centerIn: parent
        name: nav.icon
        size: 14
        color: mouse.containsMouse && nav.enabled ? Style.primary : Style.dim
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: nav.enabled ? Style.pointingCursor : Qt.ArrowCursor
        onClicked: if (nav.enabled) nav.clicked()
    }
    ToolTipText { text: nav.tooltip; shown: mouse.containsMouse }
}
