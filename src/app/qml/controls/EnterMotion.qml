// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The shared entrance: `progress` runs from 0 to 1 with the standard spring once `delay` ms have
// passed (at once under reduced motion); the item binds its opacity and offset to it.
QtObject {
    id: motion
    property int delay: 0
    readonly property real progress: Math.min(1, spring.value)

    property Spring spring: Spring { to: 0 }
    property Timer timer: Timer {
        interval: motion.delay + 1
        running: true
        onTriggered: motion.spring.to = 1
    }
}
