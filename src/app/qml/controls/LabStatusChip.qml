import QtQuick
import Quillow

// The session's status word as a small capitalised pill: idle, running, paused or finished.
Rectangle {
    id: chip
    property string status: "idle"
    readonly property color tone: status === "running" ? Style.primary
                                : status === "paused" ? Style.error
                                : status === "finished" ? Style.bg : Style.dim
    objectName: "labStatus"
    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: status === "finished" ? Style.primary : "transparent"
    border.width: 1
    border.color: status === "running" ? Style.primaryDim
                : status === "paused" ? Style.error
                : status === "finished" ? Style.primary : Style.dim
    Accessible.role: Accessible.StaticText
    Accessible.name: status

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.status.toUpperCase()
        font.family: Style.monoFont
        font.pixelSize: 11
        font.letterSpacing: 11.5 * 0.08
        color: chip.tone
    }
}
