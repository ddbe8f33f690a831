// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The background of a boxed section (replay, tips, chart boxes) in the current layout's look.
Item {
    id: panel

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.panelColor
        border.width: Style.panelEdgeWidth
        border.color: Style.panelEdge
        SurfaceShadow { shade: Style.panelShade }
    }
}
