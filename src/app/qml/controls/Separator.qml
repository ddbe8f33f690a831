// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A thin upright rule between groups; a row layout drops it at a row's start or end.
Item {
    id: rule
    readonly property bool separator: true
    property bool dropped: false
    implicitWidth: 17
    implicitHeight: 18
    Rectangle {
        visible: !rule.dropped
        anchors.centerIn: parent
        width: 1
        height: parent.height
        color: Style.faint
    }
}
