// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A faint scroll thumb for `flickable` along the right edge of its parent (along the bottom edge
// when `horizontal`), shown while it scrolls; dragging it scrolls.
Rectangle {
    id: thumb
    property Flickable flickable: null
    property bool horizontal: false
    // The room between the thumb and its parent's edge.
    property real edgeGap: 1
    readonly property real track: parent ? (horizontal ? parent.width : parent.height) : 0
    readonly property real extent: flickable ? (horizontal ? flickable.width : flickable.height) : 0
    readonly property real contentExtent: flickable ? (horizontal ? flickable.contentWidth : flickable.contentHeight) : 0
    readonly property real length: flickable
                                   ? Math.max(24, (horizontal ? flickable.visibleArea.widthRatio
                                                              : flickable.visibleArea.heightRatio) * track) : 0
    readonly property real offset: flickable
                                   ? (horizontal ? flickable.visibleArea.xPosition : flickable.visibleArea.yPosition) * track
                                   : 0

    visible: flickable !== null && contentExtent > extent + 0.5
    x: horizontal ? offset : (parent ? parent.width : 0) - width - edgeGap
    y: horizontal ? (parent ? parent.height : 0) - height - edgeGap : offset
    width: horizontal ? length : 8
    height: horizontal ? 8 : length
    radius: 6
    color: Style.faint

    MouseArea {
        anchors.fill: parent
        property real grab: 0
        onPressed: (mouse) => grab = thumb.horizontal ? mouse.x : mouse.y
        onPositionChanged: (mouse) => {
            const f = thumb.flickable
            const start = thumb.horizontal ? thumb.x + mouse.x - grab : thumb.y + mouse.y - grab
            const to = Math.max(0, Math.min(thumb.contentExtent - thumb.extent, start / thumb.track * thumb.contentExtent))
            if (thumb.horizontal) f.contentX = to
            else f.contentY = to
        }
    }
}
