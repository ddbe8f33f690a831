// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A row of tiles, equal where their contents allow: a tile wider than the equal share keeps its
// own width and the others share the rest. Where the tiles do not fit side by side even so, the
// row wraps, `fallbackPerRow` to a row when given, or with `squeeze` every tile takes an equal
// part of the one row (tiles that can wrap their words). A tile takes `widthFor(implicitWidth)`.
Flow {
    id: row
    property int fallbackPerRow: 0
    property bool squeeze: false
    readonly property var tiles: {
        let out = []
        for (let i = 0; i < row.children.length; ++i) {
            const child = row.children[i]
            if (child.visible && child.implicitWidth > 0) out.push(child)
        }
        return out
    }
    // The height of the tallest tile, which tiles of one height take.
    readonly property real tallest: tiles.reduce((h, t) => Math.max(h, t.implicitHeight), 0)
    // The equal share, or -1 where the tiles do not fit in one row.
    readonly property real share: {
        const n = tiles.length
        if (n === 0) return -1
        const room = width - (n - 1) * spacing
        const natural = tiles.map(t => t.implicitWidth)
        if (natural.reduce((a, b) => a + b, 0) > room) return -1
        let share = room / n
        for (let pass = 0; pass < n; ++pass) {
            const wide = natural.filter(w => w > share)
            if (wide.length === n) break
            share = (room - wide.reduce((a, b) => a + b, 0)) / (n - wide.length)
        }
        return Math.floor(share)
    }
    function widthFor(natural: real): real {
        if (share >= 0) return Math.max(natural, share)
        if (squeeze) return Math.floor((width - (tiles.length - 1) * spacing) / tiles.length)
        if (fallbackPerRow > 0) return Math.max(natural, Math.floor((width - (fallbackPerRow - 1) * spacing) / fallbackPerRow))
        return natural
    }
}
