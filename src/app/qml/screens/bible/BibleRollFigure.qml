// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One of the type tab's five figures: a value over its label.
Rectangle {
    id: tile
    property string value: ""
    property string label: ""
    // Measured from the texts, so a tile narrower than its label can wrap it.
    implicitWidth: Math.max(valueMetrics.advanceWidth, labelMetrics.advanceWidth) + 28
    TextMetrics { id: valueMetrics; font: valueText.font; text: tile.value }
    TextMetrics { id: labelMetrics; font: labelText.font; text: tile.label }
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
            id: valueText
            objectName: "rollValue"
            text: tile.value
            font.family: Style.monoFont
            font.pixelSize: Style.fontDisplay
            color: Style.primary
        }
        Text {
            id: labelText
            objectName: "rollLabel"
            width: Math.min(labelMetrics.advanceWidth + 1, tile.width - 28)
            wrapMode: Text.Wrap
            text: tile.label
            font.family: Style.uiFont
            font.pixelSize: Style.fontSmall
            color: Style.dim
        }
    }
}
