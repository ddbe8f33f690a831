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

    Item {
        id: author
        width: parent.width
        readonly property bool shown: AppStore.mode === "quotes" && AppStore.meta !== ""
        height: shown ? authorText.implicitHeight + 14 : 0
        Text {
            id: authorText
            objectName: "authorLine"
            visible: author.shown
            anchors.right: parent.right
            anchors.bottom: parent.bottom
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
