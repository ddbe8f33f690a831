// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's "pause" button while its session runs, "resume" while it is paused, hidden otherwise.
LabButton {
    id: button
    property LabRun figures
    // Whether "resume" is drawn as the accent button.
    property bool accentResume: false
    readonly property bool paused: Store.status === SessionStatus.Paused
    visible: Store.status === SessionStatus.Running || paused
    text: paused ? "resume" : "pause"
    icon: paused ? "play" : "pause"
    accent: paused && accentResume
    onClicked: paused ? figures.resume() : figures.pause()
}
