// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The finished test played back keystroke by keystroke over its per-second chart.
Item {
    id: player
    implicitHeight: column.implicitHeight + 36

    ReplayEngine { id: engine; objectName: "replayEngine" }
    readonly property alias engine: engine

    Panel { anchors.fill: parent }

    Column {
        id: column
        x: 18
        y: 18
        width: parent.width - 36
        spacing: 12

        Item {
            width: parent.width
            height: clock.implicitHeight
            Text {
                text: "timeline replay"
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.uiFont
                font.pixelSize: Style.fontBody
                color: Style.dim
            }
            Text {
                id: clock
                objectName: "replayClock"
                anchors.right: parent.right
                text: engine.clockText
                font.family: Style.monoFont
                font.pixelSize: Style.fontBody
                color: Style.text
            }
        }

        TimelineChart {
            objectName: "timelineChart"
            width: parent.width
            height: 240
            personalBest: Store.personalBest
            playheadMs: engine.position > 0 ? engine.elapsedMs : -1
        }

        Item {
            id: stageBox
            width: parent.width
            height: stage.viewportHeight
            clip: true

            ReplayStage {
                id: stage
                objectName: "replayStage"
                anchors.fill: parent
                position: engine.position
                contentY: scroll.value
                Spring { id: scroll; to: stage.scrollTarget; preset: "snappy" }
            }
            Rectangle {
                visible: stage.caretVisible
                x: stage.caretX
                y: stage.caretY - stage.contentY
                width: 2
                height: stage.caretHeight
                radius: 1
                color: Style.primary
            }
        }

        SeekSlider {
            objectName: "seekSlider"
            width: parent.width
            to: engine.count
            value: engine.position
            onMoved: (v) => engine.seek(v)
        }

        Item {
            width: parent.width
            height: controls.implicitHeight
            Row {
                id: controls
                spacing: 8
                Pill {
                    objectName: "replayPlay"
                    icon: engine.playing ? "pause" : "play"
                    text: engine.playing ? "pause" : "play"
                    active: true
                    tinted: true
                    pressedScale: 0.94
                    onClicked: engine.toggle()
                }
                Pill {
                    objectName: "replayRestart"
                    icon: "rotate-ccw"
                    text: " restart"
                    accessibleName: "restart replay"
                    pressedScale: 0.94
                    onClicked: engine.restart()
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 4
                Repeater {
                    model: [0.5, 1, 2, 4]
                    Pill {
                        required property real modelData
                        objectName: "replaySpeed-" + modelData
                        text: modelData + "\u00d7"
                        active: engine.speed === modelData
                        tinted: active
                        pressedScale: 0.9
                        onClicked: engine.setSpeed(modelData)
                    }
                }
            }
        }

        KeyboardBoard {
            width: parent.width
            active: engine.activeKey
        }
    }
}
