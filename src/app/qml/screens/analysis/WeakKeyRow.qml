import QtQuick
import Quillow

// One of the weakest keys: the character, a bar filled to its accuracy in its heat colour, the
// accuracy and the latency.
Item {
    id: row
    property string label: ""
    property int percent: 0
    property string latency: ""
    property color heat
    property int enterDelay: 0

    implicitHeight: 26
    EnterMotion { id: enter; delay: row.enterDelay }
    opacity: enter.progress
    transform: Translate { y: (1 - enter.progress) * 12 }

    Text {
        id: keyLabel
        width: 28
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.family: Style.monoFont
        font.pixelSize: 15
        color: Style.primary
    }
    Rectangle {
        id: track
        anchors.left: keyLabel.right
        anchors.right: figures.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Style.bgInput
        Rectangle {
            width: parent.width * row.percent / 100
            height: parent.height
            radius: 2
            color: row.heat.valid ? row.heat : Style.faint
        }
    }
    Text {
        id: figures
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        horizontalAlignment: Text.AlignRight
        text: row.percent + "%  " + row.latency
        font.family: Style.monoFont
        font.pixelSize: 12
        color: Style.dim
    }
}
