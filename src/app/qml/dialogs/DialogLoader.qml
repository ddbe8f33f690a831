// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A dialog named by file: loaded the first time it opens, kept afterwards for its leave motion.
Loader {
    id: loader
    property bool open: false
    // What the dialog covers.
    property Item behind: null
    signal closeRequested()

    anchors.fill: parent
    z: 2000
    active: open || item !== null
    onLoaded: item.closeRequested.connect(loader.closeRequested)

    Binding {
        target: loader.item
        property: "behind"
        value: loader.behind
        when: loader.item !== null
    }
    Binding {
        target: loader.item
        property: "open"
        value: loader.open
        when: loader.item !== null
    }
}
