import QtQuick
import Quillow

// The background of a boxed section (replay, tips, chart boxes) in the current layout's look.
Item {
    id: panel
    readonly property string layout: Theme.layoutId

    // soft: a soft drop shadow 10 px down
    Repeater {
        model: panel.layout === "soft" ? 5 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 5
            anchors.topMargin: -(index + 1) * 5 + 10
            anchors.bottomMargin: -(index + 1) * 5 - 10
            radius: Theme.radius + (index + 1) * 5
            color: Qt.rgba(0, 0, 0, 0.28 / 7)
        }
    }
    // terminal: a primary glow just outside the border
    Repeater {
        model: panel.layout === "terminal" ? 4 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 2.5
            radius: 2 + (index + 1) * 2.5
            color: "transparent"
            border.width: 2.5
            border.color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.55 * (0.32 - index * 0.07))
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: panel.layout === "terminal" ? 2 : Theme.radius
        color: panel.layout === "soft" ? Qt.rgba(Theme.bgElev.r, Theme.bgElev.g, Theme.bgElev.b, 0.88)
             : panel.layout === "minimal" || panel.layout === "editorial" ? "transparent"
             : Theme.bgElev
        border.width: panel.layout === "minimal" ? 0 : 1
        border.color: panel.layout === "terminal" ? Theme.primary
                    : panel.layout === "editorial" ? Theme.faint
                    : panel.layout === "soft" ? Qt.tint(Theme.border, Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.14))
                    : Theme.border
    }
}
