// SPDX-License-Identifier: GPL-3.0-or-later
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
        KeyCap {
            required property string modelData
            readonly property bool isKey: modelData.length > 2 && modelData[0] === "[" && modelData[modelData.length - 1] === "]"
            anchors.verticalCenter: parent.verticalCenter
            text: isKey ? modelData.slice(1, -1) : modelData
            bare: !isKey
            bareSize: hint.size
            bareTone: hint.tone
        }
    }
}
