// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A shortcut key hint; `bare`, a word beside key caps instead: no cap, the interface font at
// `bareSize` in `bareTone`.
Rectangle {
    property alias text: label.text
    property bool bare: false
    property int bareSize: Style.fontSmall
    property color bareTone: Style.dim
    implicitWidth: label.implicitWidth + (bare ? 0 : 12)
    implicitHeight: label.implicitHeight + (bare ? 0 : 4)
    radius: 5
    color: bare ? "transparent" : Style.bgInput
    Text {
        id: label
        anchors.centerIn: parent
        font.family: parent.bare ? Style.uiFont : Style.monoFont
        font.pixelSize: parent.bare ? parent.bareSize : Style.fontCaption
        color: parent.bare ? parent.bareTone : Style.dim
    }
}
