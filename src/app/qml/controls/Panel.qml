import QtQuick
import Quillow

// The background of a boxed section (replay, tips, chart boxes) in the current layout's look.
Item {
    id: panel

    // A soft drop shadow 10 px down, painted once into an image.
    Loader {
        active: Style.panelShadow
        anchors.fill: parent
        anchors.margins: -25
        anchors.bottomMargin: -35
        sourceComponent: ShadowLayer {
            radius: Style.radius
            color: "#0a000000"
        }
    }
    // A primary glow just outside the border.
    Repeater {
        model: Style.panelGlow ? 4 : 0
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.margins: -(index + 1) * 2.5
            radius: Style.radius + (index + 1) * 2.5
            color: "transparent"
            border.width: 2.5
            border.color: Style.withAlpha(Style.primary, 0.55 * (0.32 - index * 0.07))
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Style.radius
        color: Style.panelColor
        border.width: Style.panelEdgeWidth
        border.color: Style.panelEdge
    }
}
