// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// "quill" in the sliding accent gradient, then a bold "ow" in the text colour. The glow's
// margin around the lead run lies outside the mark, so both runs join and align as text.
Item {
    id: brand
    readonly property real glowPad: Math.ceil(lead.glowRadius)
    implicitWidth: lead.implicitWidth - 2 * glowPad + trail.implicitWidth
    implicitHeight: Math.max(lead.implicitHeight - 2 * glowPad, trail.implicitHeight)
    readonly property bool shimmer: Style.brandShimmer
    Accessible.name: "quillow"

    GradientText {
        id: lead
        objectName: "brandLead"
        x: -brand.glowPad
        text: "quill"
        font: trail.font
        width: implicitWidth
        height: implicitHeight
        colorA: Style.primary
        colorB: Style.accent2
        plain: !brand.shimmer
        glowRadius: Style.brandGlow
        anchors.verticalCenter: parent.verticalCenter
        // The gradient slides once every 7 s on the decorative clock (about 20 px/s).
        phase: brand.shimmer ? (Motion.decorativeMs % 7000) / 7000 : 0
    }
    Text {
        id: trail
        x: lead.x + lead.width - brand.glowPad
        text: "ow"
        font.family: Style.uiFont
        font.pixelSize: Style.fontHeadline
        font.weight: Font.Bold
        font.italic: Style.italicHeadings
        font.letterSpacing: Style.italicHeadings ? 0 : -0.5
        color: brand.shimmer ? Style.text : Style.primary
        anchors.verticalCenter: parent.verticalCenter
    }
}
