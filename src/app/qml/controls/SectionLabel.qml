// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Small headings inside views.
Text {
    readonly property bool editorial: Style.italicHeadings
    font.family: Style.uiFont
    font.pixelSize: editorial ? Style.fontLarge : Style.fontSmall
    font.italic: editorial
    font.capitalization: editorial ? Font.MixedCase : Font.AllUppercase
    font.letterSpacing: editorial ? 0 : 12 * 0.06
    color: Style.dim
    bottomPadding: 12
}
