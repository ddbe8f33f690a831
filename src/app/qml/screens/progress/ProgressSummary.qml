// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Eight tiles (days active, the streaks, exercises, time, speeds, accuracy) and the note on the
// most-typed source and the busiest day.
Column {
    id: summary
    required property ProgressOverview overview
    spacing: 14

    TileRow {
        id: tiles
        objectName: "progressTiles"
        width: summary.width
        spacing: 8
        fallbackPerRow: 4
        Repeater {
            model: 8
            StatTile {
                required property int index
                minWidth: 0
                width: tiles.widthFor(implicitWidth)
                valueSize: Style.fontDisplay
                enterDelay: 50 * index
                label: ["days active", "current streak", "longest streak", "exercises", "time typing", "best wpm",
                        "avg wpm", "avg acc"][index]
                value: [summary.overview.activeDays, summary.overview.currentStreak + "d",
                        summary.overview.longestStreak + "d", summary.overview.totalTests,
                        summary.overview.timeTyping, summary.overview.bestWpm, summary.overview.avgWpm,
                        summary.overview.avgAccuracy + "%"][index]
                muted: [false, false, false, true, true, false, true, true][index]
            }
        }
    }

    Text {
        objectName: "progressNote"
        visible: text !== ""
        width: summary.width
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        text: summary.overview.note
        font.family: Style.uiFont
        font.pixelSize: Style.fontBody
        color: Style.dim
    }
}
