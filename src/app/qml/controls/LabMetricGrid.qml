// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's figure cards: a list of {value, label} in three columns (two in a narrow window),
// each coming in 0.05 s after the one before.
Grid {
    id: grid
    property var tiles: []
    property bool narrow: false
    columns: narrow ? 2 : 3
    spacing: 14
    readonly property real tileWidth: (width - spacing * (columns - 1)) / columns

    // By count, so that new figures update the cards in place rather than building them anew.
    Repeater {
        model: grid.tiles.length
        Rectangle {
            id: tile
            required property int index
            readonly property labTile modelData: grid.tiles[index]
            objectName: "labMetric"
            width: grid.tileWidth
            height: column.implicitHeight + 36
            radius: Style.radius
            color: Style.bgElev
            border.width: 1
            border.color: Style.border
            Accessible.role: Accessible.StaticText
            Accessible.name: modelData.label + " " + modelData.value

            EnterMotion { id: enter; delay: tile.index * 50 }
            opacity: enter.progress
            transform: Translate { y: (1 - enter.progress) * 10 }

            Column {
                id: column
                x: 22
                y: 18
                width: parent.width - 44
                spacing: 8
                Text {
                    objectName: "labMetricValue"
                    width: parent.width
                    elide: Text.ElideRight
                    text: tile.modelData.value
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontHero
                    color: Style.primary
                }
                Text {
                    objectName: "labMetricLabel"
                    text: tile.modelData.label
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontSmall
                    font.letterSpacing: 12.5 * 0.05
                    color: Style.dim
                }
            }
        }
    }
}
