// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A tinted fill behind the active button of a group, sliding between buttons.
Rectangle {
    id: indicator
    property Item target: null
    property real tint: 0.16
    property real cornerRadius: 7
    visible: target !== null && target.visible
    z: -1
    x: xs.value
    // Reading target.x and target.y makes the position follow the button as its row lays out.
    y: target ? (target.y, target.mapToItem(parent, 0, 0).y) : 0
    width: ws.value
    height: target ? target.height : 0
    radius: cornerRadius
    color: Style.withAlpha(Style.primary, tint)
    Spring { id: xs; to: indicator.target ? (indicator.target.x, indicator.target.mapToItem(indicator.parent, 0, 0).x) : 0 }
    Spring { id: ws; to: indicator.target ? indicator.target.width : 0 }
}
