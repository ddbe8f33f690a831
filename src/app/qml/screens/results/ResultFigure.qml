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
    // Read as the final figure, not the counting one: "52 wpm", "97% acc".
    property string spokenExtra: ""
    Accessible.role: Accessible.StaticText
    Accessible.name: ((countUp ? value + suffix : text) + " " + unit.trim() + spokenExtra).trim()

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
        if (!countUp || Motion.screenBuilding) return
        if (Motion.reduced) { counting.stop(); shown = value; return }
        counting.restart()
    }
    onValueChanged: restartCount()
    Component.onCompleted: restartCount()
    // Built out of sight while the screen before leaves: it counts up once the screen shows.
    Connections {
        target: Motion
        function onScreenBuildingChanged() {
            if (!Motion.screenBuilding && !counting.running && figure.shown !== figure.value) figure.restartCount()
        }
    }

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
