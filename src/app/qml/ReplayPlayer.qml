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
                font.family: Theme.uiFont
                font.pixelSize: 13
                color: Theme.dim
            }
            Text {
                id: clock
                objectName: "replayClock"
                anchors.right: parent.right
                text: engine.clockText
                font.family: Theme.monoFont
                font.pixelSize: 13
                color: Theme.text
            }
        }

        Item {
            id: chartBox
            width: parent.width
            height: 240

            TimelineChart {
                id: chart
                objectName: "timelineChart"
                anchors.fill: parent
                personalBest: AppStore.personalBest
            }

            // The playhead: its own item, so playing and seeking never repaint the chart.
            Rectangle {
                id: playhead
                objectName: "playhead"
                readonly property real at: chart.sampleCount > 0 && engine.position > 0
                                           ? chart.playheadX(engine.elapsedMs) : -1
                x: Math.max(0, at) - 1
                y: chart.plotTop
                width: 2
                height: chart.plotBottom - chart.plotTop
                color: Theme.primary
                opacity: at >= 0 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Motion.speed } }
            }

            // The tooltip of the hovered second with a dashed pointer line.
            HoverHandler { id: hover }
            Item {
                id: pointer
                readonly property int index: hover.hovered && chart.sampleCount > 0
                                             && hover.point.position.x >= chart.plotLeft - 8
                                             && hover.point.position.x <= chart.plotRight + 8
                                             ? chart.categoryAtX(hover.point.position.x) : -1
                readonly property var sample: index >= 0 ? chart.sample(index) : ({})
                visible: index >= 0
                x: index >= 0 ? chart.categoryXOf(index) : 0
                y: chart.plotTop
                height: chart.plotBottom - chart.plotTop
                Column {
                    x: -0.5
                    spacing: 4
                    Repeater {
                        model: Math.max(0, Math.ceil(pointer.height / 8))
                        Rectangle { width: 1; height: 4; color: Theme.dim }
                    }
                }
                Rectangle {
                    id: tip
                    x: pointer.x + width + 14 > chartBox.width ? -width - 10 : 10
                    y: 4
                    width: tipText.implicitWidth + 16
                    height: tipText.implicitHeight + 12
                    radius: 6
                    color: Theme.bgElev
                    border.color: Theme.border
                    Text {
                        id: tipText
                        x: 8
                        y: 6
                        text: pointer.index < 0 ? ""
                              : pointer.sample.second + "s\nwpm     " + pointer.sample.wpm
                                + "\nraw     " + pointer.sample.raw + "\nerrors  " + pointer.sample.errors
                        font.family: Theme.monoFont
                        font.pixelSize: 12
                        color: Theme.text
                        lineHeight: 1.2
                    }
                }
            }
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
                color: Theme.primary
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
