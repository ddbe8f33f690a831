// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The terminal layout's faint grid: 1 px lines every 34 px, centred.
Item {
    id: grid
    readonly property int step: 34
    readonly property real offsetX: (width / 2) % step
    readonly property real offsetY: (height / 2) % step

    Repeater {
        model: Math.ceil(grid.width / grid.step) + 1
        Rectangle {
            x: grid.offsetX + index * grid.step
            width: 1
            height: grid.height
            color: Style.faint
        }
    }
    Repeater {
        model: Math.ceil(grid.height / grid.step) + 1
        Rectangle {
            y: grid.offsetY + index * grid.step
            height: 1
            width: grid.width
            color: Style.faint
        }
    }
}
