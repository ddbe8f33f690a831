// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The keyboard focus ring of the control it lies in: 2 px of primary, 2 px away, drawn only
// while the focus came from the keyboard. Enter and Space on the control emit `activated`.
Rectangle {
    id: ring
    property Item target: parent
    // Whether Enter and Space press the control (off for controls that read those keys themselves).
    property alias activates: watch.activates
    readonly property alias shown: watch.shown
    signal activated()

    objectName: "focusRing"
    anchors.fill: target
    anchors.margins: -4
    radius: 6
    z: 1000
    color: "transparent"
    border.width: 2
    border.color: Style.primary
    visible: watch.shown
    Accessible.ignored: true

    KeyFocus {
        id: watch
        target: ring.target
        onActivated: ring.activated()
    }
}
