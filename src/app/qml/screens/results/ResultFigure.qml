// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One figure of the results line: a number in primary (counting up from 0) with its unit text.
Item {
    id: figure
    property int value: 0
    property bool countUp: true
    property string suffix: ""
    property string text: ""       // shown instead of the number when not counting
    property string unit: ""
    property int size: Style.fontDisplay
    property bool mono: false
    default property alias unitExtras: extras.data

    property real shown: countUp && !Motion.reduced ? 0 : value
    readonly property string shownText: countUp ? Math.round(shown) + suffix : text

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    NumberAnimation {
        id: counting
        target: figure
        property: "shown"
        from: 0
        to: figure.value
        duration: 850
        easing: Motion.easeOut
    }
    function restartCount(): void {
        if (!countUp) return
        if (Motion.reduced) { counting.stop(); shown = value; return }
        counting.restart()
    }
    onValueChanged: restartCount()
    Component.onCompleted: restartCount()

    Row {
        id: row
        spacing: 6
        Text {
            id: number
            objectName: "figureValue"
            text: figure.shownText
            font.family: figure.mono ? Style.monoFont : Style.uiFont
            font.pixelSize: figure.size
            font.weight: figure.size >= 34 ? Font.DemiBold : Font.Medium
            color: Style.primary
        }
        Row {
            anchors.baseline: number.baseline
            spacing: 0
            Text {
                id: unitText
                text: figure.unit
                font.family: Style.uiFont
                font.pixelSize: Style.fontSmall
                color: Style.dim
            }
            Item {
                id: extras
                width: childrenRect.width
                height: unitText.height
            }
        }
    }
}
