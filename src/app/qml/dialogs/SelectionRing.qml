// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The ring around the chosen card, sliding to a newly chosen one.
Rectangle {
    id: ring
    property Item target: null
    visible: target !== null
    z: 2
    x: xs.value - 2.5
    y: ys.value - 2.5
    width: ws.value + 5
    height: hs.value + 5
    radius: 12
    color: "transparent"
    border.width: 1.5
    border.color: Style.primary
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: parent.radius + 3
        color: "transparent"
        border.width: 3
        border.color: Style.withAlpha(Style.primary, 0.22)
    }
    Spring { id: xs; to: ring.target ? ring.target.x : 0 }
    Spring { id: ys; to: ring.target ? ring.target.y : 0 }
    Spring { id: ws; to: ring.target ? ring.target.width : 0 }
    Spring { id: hs; to: ring.target ? ring.target.height : 0 }
}
