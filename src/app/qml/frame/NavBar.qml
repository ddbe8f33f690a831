// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The navigation pills with one tinted indicator that slides to the active entry.
Item {
    id: nav
    implicitWidth: pills.implicitWidth
    implicitHeight: pills.implicitHeight

    property Item activeItem: null

    // Behind the pills and outside their row, so the row does not place it.
    Rectangle {
        id: indicator
        objectName: "navIndicator"
        visible: nav.activeItem !== null
        x: xSpring.value
        y: nav.activeItem ? nav.activeItem.y : 0
        width: wSpring.value
        height: nav.activeItem ? nav.activeItem.height : 0
        radius: Style.radius
        color: Style.primaryTint
        Spring { id: xSpring; to: nav.activeItem ? nav.activeItem.x : 0 }
        Spring { id: wSpring; to: nav.activeItem ? nav.activeItem.width : 0 }
    }

    Row {
        id: pills
        spacing: 4
        Repeater {
            model: NavModel {}
            Pill {
                id: entry
                required property int screen
                required property string key
                required property string label
                required property bool current
                objectName: "nav-" + key
                text: label
                active: current
                Accessible.name: label
                Accessible.role: Accessible.PageTab
                Accessible.selected: current
                onCurrentChanged: if (current) nav.activeItem = entry
                Component.onCompleted: if (current) nav.activeItem = entry
                onClicked: Store.openScreen(screen)
            }
        }
    }
}
