// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's "pause" button while its session runs, "resume" while it is paused, hidden otherwise.
// Its place is as wide as the wider label at all times, so the buttons beside it never move.
Item {
    id: slot
    property LabRun figures
    // Whether "resume" is drawn as the accent button.
    property bool accentResume: false
    readonly property bool paused: Store.status === SessionStatus.Paused
    readonly property alias text: button.text
    implicitWidth: Math.max(pauseProbe.implicitWidth, resumeProbe.implicitWidth)
    implicitHeight: button.implicitHeight

    LabButton { id: pauseProbe; visible: false; text: "pause"; icon: "pause" }
    LabButton { id: resumeProbe; visible: false; text: "resume"; icon: "play" }
    LabButton {
        id: button
        anchors.fill: parent
        visible: Store.status === SessionStatus.Running || slot.paused
        text: slot.paused ? "resume" : "pause"
        icon: slot.paused ? "play" : "pause"
        accent: slot.paused && slot.accentResume
        onClicked: slot.paused ? slot.figures.resume() : slot.figures.pause()
    }
}
