// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Eight tiles (days active, the streaks, exercises, time, speeds, accuracy) and the note on the
// most-typed source and the busiest day.
Column {
    id: summary
    required property ProgressOverview overview
    spacing: 14

    Flow {
        id: tiles
        objectName: "progressTiles"
        // One row of tiles, equal where their figures allow: a tile wider than the equal share
        // keeps its own width and the others share the rest. Where even that does not fit, two
        // rows of four.
        readonly property real room: width - 7 * spacing
        readonly property real share: {
            let natural = []
            for (let i = 0; i < tileRepeater.count; ++i) {
                const tile = tileRepeater.itemAt(i)
                natural.push(tile ? tile.implicitWidth : 0)
            }
            if (natural.reduce((a, b) => a + b, 0) > room) return -1
            let share = room / 8
            for (let pass = 0; pass < 8; ++pass) {
                const wide = natural.filter(w => w > share)
                if (wide.length === 8) break
                share = (room - wide.reduce((a, b) => a + b, 0)) / (8 - wide.length)
            }
            return Math.floor(share)
        }
        width: summary.width
        spacing: 8
        Repeater {
            id: tileRepeater
            model: 8
            StatTile {
                required property int index
                minWidth: 0
                width: tiles.share >= 0 ? Math.max(implicitWidth, tiles.share)
                                        : Math.max(implicitWidth, Math.floor((tiles.width - 3 * tiles.spacing) / 4))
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
