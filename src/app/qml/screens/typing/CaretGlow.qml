// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The soft glow around the caret in the soft and terminal layouts.
Rectangle {
    property Item target
    readonly property int spread: Style.caretGlow
    x: target.x - spread
    y: target.y - spread
    width: target.width + spread * 2
    height: target.height + spread * 2
    radius: width / 2
    opacity: target.opacity * 0.55
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "transparent" }
        GradientStop { position: 0.5; color: Style.withAlpha(Style.primary, 0.9) }
        GradientStop { position: 1.0; color: "transparent" }
    }
}
