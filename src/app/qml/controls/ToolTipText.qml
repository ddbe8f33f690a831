// SPDX-License-Identifier: GPL-3.0-or-later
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
    color: Style.bgElev
    border.color: Style.border
    Text {
        id: label
        anchors.centerIn: parent
        font.family: Style.uiFont
        font.pixelSize: Style.fontCaption
        color: Style.text
    }
}
