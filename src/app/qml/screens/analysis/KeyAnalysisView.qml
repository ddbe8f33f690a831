// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The per-key statistics: the accuracy heatmap (keys picked there make the drill set), the
// weakest keys, tips, the speed of the last tests, and the drill's start.
ScreenView {
    id: view
    objectName: "analysisView"
    fromTop: true
    // Compared with its own width, not the window's.
    readonly property bool wide: width > Style.singleColumnWindow
    spacing: 26

    KeyAnalysis { id: analysis; objectName: "keyAnalysis" }

    ScreenHeader { width: view.width; title: "key analysis"; italicInEditorial: true }

    Column {
        width: view.width
        SectionLabel { text: "accuracy heatmap \u2014 click keys to build a drill set" }
        Item {
            id: board
            readonly property int step: 44
            width: analysis.heatmap.columns * step - 6
            height: 4 * step - 6
            x: (view.width - width) / 2
            // One Tab stop: the arrows move across the keys, Enter or Space picks one.
            RovingFocus { container: board; columns: 10 }
            Repeater {
                model: analysis.heatmap
                HeatmapKey {
                    required property int index
                    required property int keyRow
                    required property int keyColumn
                    required property real keyX
                    required label
                    required percent
                    required tip
                    required spoken
                    required heat
                    required selected
                    required others
                    objectName: "heatKey-" + label
                    x: keyX * board.step
                    y: keyRow * board.step
                    enterDelay: keyRow * 50 + keyColumn * 15
                    onToggled: analysis.toggleKey(index)
                }
            }
        }
    }

    Grid {
        id: sections
        width: view.width
        columns: view.wide ? 2 : 1
        columnSpacing: 28
        rowSpacing: 26
        readonly property real weakWidth: view.wide ? (width - columnSpacing) * 1.3 / 2.3 : width
        readonly property real tipsWidth: view.wide ? (width - columnSpacing) - weakWidth : width

        Column {
            width: sections.weakWidth
            Accessible.role: Accessible.List
            Accessible.name: "weakest keys"
            spacing: Style.weakKeyRowEdgeWidth > 0 ? 6 : 0
            SectionLabel { text: "weakest keys" }
            Text {
                objectName: "weakKeysEmpty"
                visible: analysis.weakKeyCount === 0
                width: parent.width
                wrapMode: Text.Wrap
                text: "Type a few tests and your problem keys will surface here."
                font.family: Style.uiFont
                font.pixelSize: Style.fontMedium
                color: Style.dim
            }
            Repeater {
                model: analysis.weakKeys
                WeakKeyRow {
                    required property int index
                    required label
                    required percent
                    required latency
                    required heat
                    required instead
                    objectName: "weakKey-" + label
                    width: sections.weakWidth
                    enterDelay: 50 * index
                }
            }
        }

        Column {
            width: sections.tipsWidth
            SectionLabel { text: "how to push past your plateau" }
            Item {
                width: parent.width
                height: tips.height + 32
                Panel { anchors.fill: parent }
                Column {
                    id: tips
                    x: 18
                    y: 16
                    width: parent.width - 36
                    spacing: 10
                    Repeater {
                        model: analysis.tips
                        TipLine {
                            required property var modelData
                            width: tips.width
                            parts: modelData
                        }
                    }
                }
            }
        }
    }

    Column {
        objectName: "slowPairs"
        width: view.width
        spacing: 8
        SectionLabel { text: "slowest letter pairs" }
        Text {
            visible: analysis.slowPairs.length === 0
            width: parent.width
            wrapMode: Text.Wrap
            text: "Letter pairs typed cleanly at least 10 times in your recent tests will show here, slowest first."
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: Style.dim
        }
        Flow {
            visible: analysis.slowPairs.length > 0
            width: parent.width
            spacing: 10
            Repeater {
                model: analysis.slowPairs
                Row {
                    required property slowPairRow modelData
                    objectName: "slowPair-" + modelData.pair
                    spacing: 6
                    KeyCap { text: modelData.pair; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.ms + "ms"
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontSmall
                        color: Style.dim
                    }
                }
            }
            Pill {
                objectName: "startPairDrill"
                icon: "play"
                text: "drill these pairs"
                onClicked: analysis.startPairDrill()
            }
        }
    }

    Column {
        width: view.width
        SectionLabel {
            objectName: "progressTitle"
            text: "progress \u2014 wpm over your last " + analysis.testCount + " tests"
        }
        HistoryChart {
            visible: analysis.testCount > 1
            width: view.width
            series: analysis.chart
        }
        Text {
            visible: analysis.testCount <= 1
            text: "Complete a few tests to see your progress curve."
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: Style.dim
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        Pill {
            objectName: "startDrill"
            filled: true
            icon: "play"
            text: analysis.drillText
            padX: 16
            padY: 8
            onClicked: analysis.startDrill()
        }
        Pill {
            objectName: "clearSelection"
            text: "clear selection"
            padX: 16
            padY: 8
            onClicked: analysis.clearSelection()
        }
    }
}
