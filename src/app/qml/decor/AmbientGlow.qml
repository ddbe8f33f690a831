// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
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

        GlowLayer {
            anchors.fill: parent
            first: Style.primary
            second: Style.accent2
        }
    }

    // There and back over 24 s, easing in and out, on the decorative clock; it stands still while
    // the window is inactive or covered. The drift is a few pixels a second and the glow has no
    // edges, so a step every 0.7 s looks continuous; every step repaints the whole window.
    QtObject {
        id: drift
        readonly property real clock: Math.floor(Motion.decorativeMs / 700) * 700
        readonly property real t: (clock % 24000) / 12000
        readonly property real u: t < 1 ? t : 2 - t
        readonly property real phase: 0.5 - 0.5 * Math.cos(Math.PI * u)
        // Keyframes: (-3 %, -2 %, 1, 0.42) → (4 %, 3 %, 1.08, 0.6) → (-2 %, 5 %, 1.04, 0.5), and back.
        function lerp(a: real, b: real, c: real, t: real): real { return t < 0.5 ? a + (b - a) * (t * 2) : b + (c - b) * ((t - 0.5) * 2) }
        readonly property real dx: lerp(-0.03, 0.04, -0.02, phase)
        readonly property real dy: lerp(-0.02, 0.03, 0.05, phase)
        readonly property real s: lerp(1.0, 1.08, 1.04, phase)
        readonly property real alpha: lerp(0.42, 0.6, 0.5, phase)
    }
}
