// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

Window {
    id: window
    objectName: "main"
    title: "Quillow"
    // Size, position and state come from the host: the kept placement fitted to the screens.
    visible: true
    color: Style.bg

    Behavior on color { ColorAnimation { duration: Motion.speed } }

    AppFrame {
        anchors.fill: parent
    }
}
