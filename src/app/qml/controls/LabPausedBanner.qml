// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The line shown while a lab session is paused. Its height is kept while it is hidden, so the
// text under it stays where it is when the session pauses and resumes.
Item {
    id: banner
    property bool paused: false
    implicitHeight: box.height
    Rectangle {
        id: box
        objectName: "labPaused"
        visible: banner.paused
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, label.implicitWidth + 28)
        height: label.implicitHeight + 16
        radius: Style.radius
        color: Style.bgElev
        border.width: 1
        border.color: Style.primaryDim
        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, banner.width - 28)
            elide: Text.ElideRight
            text: "paused \u00b7 press any key or hit resume \u2014 the clock is stopped"
            font.family: Style.monoFont
            font.pixelSize: Style.fontMedium
            color: Style.primary
        }
    }
}
