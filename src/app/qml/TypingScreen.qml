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
        active: AppStore.mode === "quotes" && AppStore.meta !== ""
        height: item ? item.implicitHeight + 14 : 0
        sourceComponent: Text {
            objectName: "authorLine"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignBottom
            text: "\u2014 " + AppStore.meta
            font.family: Theme.uiFont
            font.pixelSize: 15
            font.italic: true
            color: Theme.dim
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
            Text { text: "+"; color: Theme.dim; font.pixelSize: 12; font.family: Theme.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "enter"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " restart   "; color: Theme.dim; font.pixelSize: 12; font.family: Theme.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "ctrl"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "+"; color: Theme.dim; font.pixelSize: 12; font.family: Theme.uiFont; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "enter"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " fresh test"; color: Theme.dim; font.pixelSize: 12; font.family: Theme.uiFont; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
