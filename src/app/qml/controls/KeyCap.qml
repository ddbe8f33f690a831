import QtQuick
import Quillow

// A shortcut key hint.
Rectangle {
    property alias text: label.text
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 5
    color: Style.bgInput
    Text {
        id: label
        anchors.centerIn: parent
        font.family: Style.monoFont
        font.pixelSize: Style.fontCaption
        color: Style.dim
    }
}
