import QtQuick
import Quillow

// Small headings inside views.
Text {
    readonly property bool editorial: Theme.layoutId === "editorial"
    font.family: Theme.uiFont
    font.pixelSize: editorial ? 15 : 12
    font.italic: editorial
    font.capitalization: editorial ? Font.MixedCase : Font.AllUppercase
    font.letterSpacing: editorial ? 0 : 12 * 0.06
    color: Theme.dim
    bottomPadding: 12
}
