import QtQuick
import Quillow

Window {
    id: window
    objectName: "main"
    title: "Quillow"
    width: 1180
    height: 760
    minimumWidth: 720
    minimumHeight: 540
    visible: true
    color: Style.bg

    Behavior on color { ColorAnimation { duration: Motion.speed } }

    AppFrame {
        anchors.fill: parent
    }
}
