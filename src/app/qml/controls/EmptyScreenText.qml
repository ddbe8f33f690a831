// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// What a screen says while it has nothing to show: centred across and down the `room` its
// screen leaves under the header, with 40 px above and below at the least.
Text {
    property real room: 0
    height: Math.max(implicitHeight, room)
    topPadding: 40
    bottomPadding: 40
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    font.family: Style.uiFont
    font.pixelSize: Style.fontMedium
    color: Style.dim
}
