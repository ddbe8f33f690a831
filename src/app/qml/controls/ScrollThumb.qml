import QtQuick
import Quillow

// A faint scroll thumb along the right edge of its parent for `flickable`, shown while it scrolls;
// dragging it scrolls.
Rectangle {
    id: thumb
    property Flickable flickable: null
    readonly property real track: parent ? parent.height : 0

    visible: flickable !== null && flickable.contentHeight > flickable.height + 0.5
    x: (parent ? parent.width : 0) - width - 1
    y: flickable ? flickable.visibleArea.yPosition * track : 0
    width: 8
    height: flickable ? Math.max(24, flickable.visibleArea.heightRatio * track) : 0
    radius: 6
    color: Style.faint

    MouseArea {
        anchors.fill: parent
        property real grabY: 0
        onPressed: (mouse) => grabY = mouse.y
        onPositionChanged: (mouse) => {
            const f = thumb.flickable
            const top = thumb.y + mouse.y - grabY
            f.contentY = Math.max(0, Math.min(f.contentHeight - f.height, top / thumb.track * f.contentHeight))
        }
    }
}
