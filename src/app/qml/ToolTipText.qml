import QtQuick
import Quillow

// A small tooltip shown above its parent while `shown`.
Rectangle {
    id: tip
    property alias text: label.text
    property bool shown: false
    parent: parent
    z: 100
    visible: opacity > 0
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: Motion.fast } }
    anchors.bottom: parent.top
    anchors.bottomMargin: 6
    anchors.horizontalCenter: parent.horizontalCenter
    width: label.implicitWidth + 12
    height: label.implicitHeight + 6
    radius: 5
    color: Theme.bgElev
    border.color: Theme.border
    Text {
        id: label
        anchors.centerIn: parent
        font.family: Theme.uiFont
        font.pixelSize: 11
        color: Theme.text
    }
}
