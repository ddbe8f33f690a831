import QtQuick
import Quillow

// "quill" in the sliding accent gradient, then a bold "ow" in the text colour.
Row {
    id: brand
    readonly property bool editorial: Theme.layoutId === "editorial"
    readonly property bool terminal: Theme.layoutId === "terminal"
    readonly property bool shimmer: !editorial && !terminal
    readonly property font markFont: Qt.font({
        family: Theme.uiFont, pixelSize: 22, weight: Font.Bold, italic: editorial,
        letterSpacing: editorial ? 0 : -0.5
    })
    Accessible.name: "quillow"

    GradientText {
        id: lead
        objectName: "brandLead"
        text: "quill"
        font: brand.markFont
        width: implicitWidth
        height: implicitHeight
        colorA: Theme.primary
        colorB: Theme.accent2
        plain: !brand.shimmer
        glowRadius: brand.terminal ? 9 : 0
        anchors.verticalCenter: parent.verticalCenter
        NumberAnimation on phase {
            running: brand.shimmer && !Motion.reduced
            from: 0; to: 1; duration: 7000; loops: Animation.Infinite
        }
    }
    Text {
        text: "ow"
        font: brand.markFont
        color: brand.shimmer ? Theme.text : Theme.primary
        anchors.verticalCenter: parent.verticalCenter
    }
}
