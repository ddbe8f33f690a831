// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The shadow or glow of its parent, a rounded surface, drawn beneath it from one cached image,
// blurred once the window's first frame is out (so start-up does not wait for it).
Loader {
    id: shadow
    objectName: "surfaceShadow"
    property surfaceShade shade
    z: -1
    active: Motion.firstFrameShown && shadow.shade.color.a > 0
    anchors.fill: parent
    anchors.margins: item ? -item.reach : 0
    sourceComponent: ShadowLayer {
        radius: shadow.parent.radius
        shade: shadow.shade
    }
}
