import QtQuick
import QtQuick.Shapes
import Quillow

// Two soft radial glows behind the frame, drifting slowly back and forth.
Item {
    id: root
    enabled: false
    Accessible.ignored: true

    Item {
        id: layer
        x: -root.width * 0.10 + drift.dx * root.width
        y: -root.height * 0.18 + drift.dy * root.height
        width: root.width * 1.20
        height: root.height * 0.72
        opacity: drift.alpha
        scale: drift.s

        GlowSpot { cx: 0.24; cy: 0.18; tint: Theme.primary; strength: 0.24 }
        GlowSpot { cx: 0.82; cy: 0.08; tint: Theme.accent2; strength: 0.20 }
    }

    // An elliptical glow over the layer, fading to nothing by 70 % of its extent.
    component GlowSpot: Shape {
        id: spot
        property real cx
        property real cy
        property color tint
        property real strength
        // Drawn in a square and squeezed to the layer's shape, which makes the circle an ellipse.
        width: layer.width
        height: layer.width
        transform: Scale { yScale: layer.height / Math.max(1, layer.width) }
        readonly property real reach: 0.7 * Math.sqrt(Math.pow(Math.max(cx, 1 - cx), 2)
                                                       + Math.pow(Math.max(cy, 1 - cy), 2)) * width
        ShapePath {
            strokeWidth: -1
            fillGradient: RadialGradient {
                centerX: spot.cx * spot.width; centerY: spot.cy * spot.height
                focalX: centerX; focalY: centerY
                centerRadius: spot.reach
                GradientStop { position: 0.0; color: Qt.rgba(spot.tint.r, spot.tint.g, spot.tint.b, spot.strength) }
                GradientStop { position: 0.35; color: Qt.rgba(spot.tint.r, spot.tint.g, spot.tint.b, spot.strength * 0.45) }
                GradientStop { position: 0.7; color: Qt.rgba(spot.tint.r, spot.tint.g, spot.tint.b, spot.strength * 0.1) }
                GradientStop { position: 1.0; color: Qt.rgba(spot.tint.r, spot.tint.g, spot.tint.b, 0) }
            }
            PathPolyline { path: [Qt.point(0, 0), Qt.point(spot.width, 0), Qt.point(spot.width, spot.height),
                                  Qt.point(0, spot.height), Qt.point(0, 0)] }
        }
    }

    QtObject {
        id: drift
        property real phase: 0
        // Keyframes: (-3 %, -2 %, 1, 0.42) → (4 %, 3 %, 1.08, 0.6) → (-2 %, 5 %, 1.04, 0.5), and back.
        function lerp(a, b, c, t) { return t < 0.5 ? a + (b - a) * (t * 2) : b + (c - b) * ((t - 0.5) * 2) }
        readonly property real dx: lerp(-0.03, 0.04, -0.02, phase)
        readonly property real dy: lerp(-0.02, 0.03, 0.05, phase)
        readonly property real s: lerp(1.0, 1.08, 1.04, phase)
        readonly property real alpha: lerp(0.42, 0.6, 0.5, phase)
    }

    SequentialAnimation {
        running: !Motion.reduced
        loops: Animation.Infinite
        NumberAnimation { target: drift; property: "phase"; from: 0; to: 1; duration: 12000; easing.type: Easing.InOutSine }
        NumberAnimation { target: drift; property: "phase"; from: 1; to: 0; duration: 12000; easing.type: Easing.InOutSine }
    }
}
