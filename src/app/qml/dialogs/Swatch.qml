// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A theme in a rounded square: primary on the left; the second accent over the text colour on
// the right; the theme's background under all. Each part is the whole rounded square cut to its
// quarter or half, so the corners stay round.
Rectangle {
    id: swatch
    property var tokens
    width: 34; height: 34; radius: 8
    color: tokens.bg

    component Part: Item {
        id: part
        property color fill
        clip: true
        Rectangle {
            x: 1 - part.x; y: 1 - part.y
            width: swatch.width - 2; height: swatch.height - 2
            radius: swatch.radius - 1
            color: part.fill
        }
    }
    Part { x: 1; y: 1; width: 16; height: 32; fill: swatch.tokens.primary }
    Part { x: 17; y: 1; width: 16; height: 16; fill: swatch.tokens.accent2 }
    Part { x: 17; y: 17; width: 16; height: 16; fill: swatch.tokens.text }

    Rectangle {
        anchors.fill: parent
        radius: swatch.radius
        color: "transparent"
        border.color: Style.border
    }
}
