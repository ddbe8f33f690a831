import QtQuick
import Quillow

// The typing view with the quote's author and the shortcut hint.
Column {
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
            font.pixelSize: 15
            font.italic: true
            color: Style.dim
        }
    }

    Item {
        id: hint
        width: parent.width
        height: hintRow.implicitHeight + 22
        Row {
            id: hintRow
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: 3
            KeyCap { text: "alt"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "+"; color: Style.dim; font.pixelSize: 12; font.family: Style.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "enter"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " restart   "; color: Style.dim; font.pixelSize: 12; font.family: Style.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "ctrl"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "+"; color: Style.dim; font.pixelSize: 12; font.family: Style.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "enter"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " fresh test"; color: Style.dim; font.pixelSize: 12; font.family: Style.uiFont; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
