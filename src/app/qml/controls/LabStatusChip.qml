// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The session's status word as a small capitalised pill: idle, running, paused or finished.
Rectangle {
    id: chip
    property int status: SessionStatus.Idle
    property string word: "idle"
    readonly property color tone: status === SessionStatus.Running ? Style.primary
                                : status === SessionStatus.Paused ? Style.error
                                : status === SessionStatus.Finished ? Style.bg : Style.dim
    objectName: "labStatus"
    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: status === SessionStatus.Finished ? Style.primary : "transparent"
    border.width: 1
    border.color: status === SessionStatus.Running ? Style.primaryDim
                : status === SessionStatus.Paused ? Style.error
                : status === SessionStatus.Finished ? Style.primary : Style.dim
    Accessible.role: Accessible.StaticText
    Accessible.name: word

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.word.toUpperCase()
        font.family: Style.monoFont
        font.pixelSize: Style.fontCaption
        font.letterSpacing: 11.5 * 0.08
        color: chip.tone
    }
}
