// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A tip led by an arrow. A plain tip is one wrapped text; a tip with key caps (parts written
// "[keys]") flows piece by piece, one word each, so that it wraps as text does.
Item {
    id: line
    property var parts: []
    implicitHeight: Math.max(arrow.implicitHeight, plain ? plainText.implicitHeight : words.implicitHeight)

    Text {
        id: arrow
        text: "\u2192"
        font.family: Style.uiFont
        font.pixelSize: Style.fontMedium
        color: Style.primary
    }
    readonly property bool plain: parts.length === 1
    Text {
        id: plainText
        visible: line.plain
        x: 22
        width: line.width - x
        wrapMode: Text.Wrap
        text: line.plain ? line.parts[0] : ""
        font.family: Style.uiFont
        font.pixelSize: Style.fontMedium
        color: Style.text
        lineHeight: 1.2
    }
    Flow {
        id: words
        visible: !line.plain
        x: 22
        width: line.width - x
        spacing: 0
        Repeater {
            // One item per word, so the line breaks between words as text does.
            model: line.plain ? [] : line.parts
            Loader {
                required property string modelData
                sourceComponent: modelData.startsWith("[") ? cap : word
                Component {
                    id: word
                    Text {
                        text: modelData
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontMedium
                        color: Style.text
                        lineHeight: 1.2
                    }
                }
                Component {
                    id: cap
                    Item {
                        implicitWidth: keyCap.implicitWidth + 4
                        implicitHeight: 20
                        KeyCap {
                            id: keyCap
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.slice(1, -1)
                        }
                    }
                }
            }
        }
    }
}
