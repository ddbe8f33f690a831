import QtQuick
import Quillow

// A line of shortcut hints: words and key caps in a row. Each part is a word, or a key cap when
// written in brackets ("[ctrl]").
Row {
    id: hint
    property var parts: []
    property int size: Style.fontSmall
    property color tone: Style.dim
    spacing: 3

    Repeater {
        model: hint.parts
        Item {
            id: part
            required property string modelData
            readonly property bool isKey: modelData.length > 2 && modelData[0] === "[" && modelData[modelData.length - 1] === "]"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: isKey ? cap.implicitWidth : word.implicitWidth
            implicitHeight: isKey ? cap.implicitHeight : word.implicitHeight
            width: implicitWidth
            height: implicitHeight
            KeyCap {
                id: cap
                visible: part.isKey
                text: part.isKey ? part.modelData.slice(1, -1) : ""
            }
            Text {
                id: word
                visible: !part.isKey
                text: part.isKey ? "" : part.modelData
                font.family: Style.uiFont
                font.pixelSize: hint.size
                color: hint.tone
            }
        }
    }
}
