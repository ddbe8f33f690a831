// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One of the type tab's five figures: a value over its label.
Rectangle {
    id: tile
    property string value: ""
    property string label: ""
    implicitWidth: Math.max(110, column.implicitWidth + 28)
    implicitHeight: column.implicitHeight + 20
    radius: Style.radius
    color: Style.bgElev
    border.width: 1
    border.color: Style.border
    Accessible.role: Accessible.StaticText
    Accessible.name: value + " " + label
    Column {
        id: column
        x: 14
        y: 10
        spacing: 3
        Text {
            objectName: "rollValue"
            text: tile.value
            font.family: Style.monoFont
            font.pixelSize: Style.fontDisplay
            color: Style.primary
        }
        Text {
            objectName: "rollLabel"
            text: tile.label
            font.family: Style.uiFont
            font.pixelSize: Style.fontSmall
            color: Style.dim
        }
    }
}
