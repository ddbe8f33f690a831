import QtQuick
import Qt5Compat.GraphicalEffects
import Quillow

// "quill" filled with the sliding accent gradient, "ow" bold in the text colour.
Row {
    id: brand
    readonly property bool editorial: Theme.layoutId === "editorial"
    readonly property bool terminal: Theme.layoutId === "terminal"
    readonly property bool shimmer: !editorial && !terminal
    readonly property font markFont: Qt.font({
        family: editorial ? Theme.uiFont : Theme.uiFont,
        pixelSize: 22, bold: true, italic: editorial,
        letterSpacing: editorial ? 0 : -0.5
    })

    Item {
        width: lead.implicitWidth
        height: lead.implicitHeight

        Text {
            id: lead
            text: "quill"
            font: brand.markFont
            color: Theme.primary
            visible: !brand.shimmer
        }
        Glow {
            anchors.fill: lead
            source: lead
            visible: brand.terminal
            radius: 9
            samples: 19
            color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.7)
        }
        LinearGradient {
            id: fill
            anchors.fill: lead
            source: lead
            visible: brand.shimmer
            property real shift: 0
            start: Qt.point(-lead.width * 2 + shift * lead.width * 2, 0)
            end: Qt.point(shift * lead.width * 2, lead.height * 0.2)
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.primary }
                GradientStop { position: 0.25; color: Theme.accent2 }
                GradientStop { position: 0.5; color: Theme.primary }
                GradientStop { position: 0.75; color: Theme.accent2 }
                GradientStop { position: 1.0; color: Theme.primary }
            }
            NumberAnimation on shift {
                running: brand.shimmer && !Theme.reducedMotion
                from: 0; to: 1; duration: 7000; loops: Animation.Infinite
            }
        }
    }
    Text {
        text: "ow"
        font: brand.markFont
        color: brand.editorial || brand.terminal ? Theme.primary : Theme.text
    }
}
