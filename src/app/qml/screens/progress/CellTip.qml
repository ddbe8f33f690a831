// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The tooltip of a calendar cell: above `box` (in the parent's coordinates), moved sideways to
// stay within the parent.
Item {
    id: anchor
    property rect box
    property alias text: tip.text
    property bool shown: false
    x: box.x
    y: box.y
    width: box.width
    height: box.height
    z: 100

    ToolTipText {
        id: tip
        objectName: "cellTip"
        shown: anchor.shown
        anchors.horizontalCenter: undefined
        x: Math.max(-anchor.x, Math.min((anchor.parent ? anchor.parent.width : 0) - anchor.x - width,
                                        (anchor.width - width) / 2))
    }
}
