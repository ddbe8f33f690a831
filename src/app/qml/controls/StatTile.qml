// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A label over a large figure; a muted tile shows its figure in the text colour, a `detail`
// follows the figure in the faint colour and `edge` colours the border. Comes in with the shared
// entrance after `enterDelay` ms.
Rectangle {
    id: tile
    property string label: ""
    property string value: ""
    property string detail: ""
    property color edge: Style.border
    property int labelSize: Style.fontBody
    property int valueSize: Style.fontDisplayLarge
    property bool muted: false
    property int enterDelay: 0
    property int minWidth: 132
    // Whether the figure takes the layout's glow.
    property bool glows: true

    implicitWidth: Math.max(minWidth, column.implicitWidth + 32)
    implicitHeight: column.implicitHeight + 24
    radius: Style.radius
    color: Style.bgElev
    border.width: 1
    border.color: edge
    Behavior on border.color { ColorAnimation { duration: Motion.speed } }
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value + detail

    EnterMotion { id: enter; delay: tile.enterDelay }
    opacity: enter.progress
    transform: Translate { y: (1 - enter.progress) * 12 }
    scale: 0.98 + 0.02 * enter.progress

    Column {
        id: column
        x: 16
        y: 12
        spacing: 4
        Text {
            text: tile.label
            font.family: Style.uiFont
            font.pixelSize: tile.labelSize
            color: Style.dim
        }
        Row {
            Text {
                id: valueText
                // The layout's glow (terminal) lies under the figure, drawn from the same text.
                Loader {
                    z: -1
                    active: tile.glows && Style.figureGlow > 0 && !tile.muted
                    x: -Style.figureGlow
                    y: -Style.figureGlow
                    sourceComponent: GradientText {
                        objectName: "statGlow"
                        text: valueText.text
                        font: valueText.font
                        plain: true
                        colorA: Style.primary
                        glowRadius: Style.figureGlow
                        glowStrength: 0.55
                    }
                }
                objectName: "statValue"
                text: tile.value
                font.family: Style.monoFont
                font.pixelSize: tile.valueSize
                color: tile.muted ? Style.text : Style.primary
            }
            Text {
                objectName: "statDetail"
                visible: tile.detail !== ""
                anchors.baseline: valueText.baseline
                text: tile.detail
                font.family: Style.monoFont
                font.pixelSize: Math.round(tile.valueSize * 0.55)
                color: Style.faint
            }
        }
    }
}
