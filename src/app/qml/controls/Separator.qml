import QtQuick
import Quillow

Item {
    implicitWidth: 17
    implicitHeight: 18
    Rectangle {
        anchors.centerIn: parent
        width: 1
        height: parent.height
        color: Style.faint
    }
}
