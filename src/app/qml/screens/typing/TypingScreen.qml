// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The typing view with the quote's author and the shortcut hint.
ScreenView {
    id: screen
    spacing: 0

    TypingView {
        id: view
        width: parent.width
    }

    // The quote's author, built only in quote mode.
    Loader {
        id: author
        width: parent.width
        active: Settings.mode === TestMode.Quotes && Store.quoteAuthor !== ""
        sourceComponent: Text {
            objectName: "authorLine"
            topPadding: 14
            horizontalAlignment: Text.AlignRight
            text: "\u2014 " + Store.quoteAuthor
            font.family: Style.uiFont
            font.pixelSize: Style.fontLarge
            font.italic: true
            color: Style.dim
        }
    }

    Item {
        id: hint
        width: parent.width
        height: hintRow.implicitHeight + 22
        KeyHintRow {
            id: hintRow
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            parts: ["[alt]", "+", "[enter]", " restart   ", "[ctrl]", "+", "[enter]", " fresh test"]
        }
    }
}
