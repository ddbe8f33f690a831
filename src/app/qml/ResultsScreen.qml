import QtQuick
import Quillow

// The finished test: figures with their count-up, the replay over the per-second chart, the
// attempts on this text and the actions that lead on.
Column {
    id: screen
    spacing: 22

    ResultSummary { id: summary }

    // Figures, each coming in 0.06 s after the one before.
    Item {
        id: line
        width: parent.width
        height: Math.max(figures.height, tag.height)
        visible: summary.hasResult

        Flow {
            id: figures
            width: parent.width - tag.implicitWidth - 24
            spacing: 28
            property int shownCount: 0

            Repeater {
                id: figureItems
                model: 7
                delegate: Loader {
                    id: slot
                    required property int index
                    sourceComponent: [wpmFigure, accFigure, rawFigure, consistencyFigure, timeFigure, charsFigure, lostFigure][index]
                    active: index !== 6 || !summary.invalid
                    visible: active
                    property real entered: 0
                    opacity: entered
                    transform: Translate { y: (1 - slot.entered) * 12 }
                    scale: 0.98 + 0.02 * entered
                    Spring { id: enter; to: 0 }
                    Binding { target: slot; property: "entered"; value: Math.min(1, enter.value) }
                    Timer {
                        interval: 60 * slot.index + 1
                        running: true
                        onTriggered: enter.to = 1
                    }
                }
            }
        }
        Text {
            id: tag
            objectName: "resultTag"
            anchors.right: parent.right
            anchors.bottom: figures.bottom
            anchors.bottomMargin: 6
            text: summary.tagLine
            font.family: Theme.monoFont
            font.pixelSize: 12
            color: Theme.dim
        }
    }

    Component { id: wpmFigure; ResultFigure { objectName: "figure-wpm"; value: summary.wpm; unit: "wpm"; size: 48 } }
    Component { id: accFigure; ResultFigure { objectName: "figure-acc"; value: summary.accuracy; suffix: "%"; unit: "acc"; size: 34 } }
    Component { id: rawFigure; ResultFigure { objectName: "figure-raw"; value: summary.rawWpm; unit: "raw" } }
    Component { id: consistencyFigure; ResultFigure { objectName: "figure-consistency"; value: summary.consistency; suffix: "%"; unit: "consistency" } }
    Component { id: timeFigure; ResultFigure { objectName: "figure-time"; value: summary.seconds; suffix: "s"; unit: "time" } }
    Component {
        id: charsFigure
        ResultFigure {
            objectName: "figure-chars"
            countUp: false
            text: summary.correct + "/" + summary.incorrect
            unit: "chars "
            Row {
                spacing: 0
                Icon { name: "check"; size: 11; color: Theme.dim; anchors.verticalCenter: parent.verticalCenter }
                Text { text: " / "; font.family: Theme.uiFont; font.pixelSize: 12; color: Theme.dim }
                Icon { name: "x"; size: 11; color: Theme.dim; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
    Component {
        id: lostFigure
        ResultFigure {
            objectName: "figure-lost"
            countUp: false
            text: summary.lostValue
            unit: summary.lostUnit
            Icon {
                visible: !summary.lostShown
                x: 4
                name: "target"
                size: 11
                color: Theme.dim
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Text {
        objectName: "invalidLine"
        visible: summary.invalid
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "test too short / inconsistent \u2014 not counted toward stats"
        font.family: Theme.uiFont
        font.pixelSize: 14
        color: Theme.error
    }

    // The replay comes in 0.18 s after the screen, rising 10 px while fading in; it is built
    // off the first frames so the screen change never waits for it.
    Loader {
        id: replay
        width: parent.width
        height: item ? item.implicitHeight : 0
        asynchronous: true
        active: summary.hasResult
        property real entered: 0
        opacity: entered
        transform: Translate { y: (1 - replay.entered) * 10 }
        Spring { id: replayEnter; to: 0 }
        Binding { target: replay; property: "entered"; value: Math.min(1, replayEnter.value) }
        Timer { interval: 180; running: true; onTriggered: replayEnter.to = 1 }
        sourceComponent: ReplayPlayer { objectName: "replayPlayer" }
    }

    AttemptsTable {
        objectName: "attemptsTable"
        width: parent.width
        visible: rows.length >= 2
        rows: summary.attempts
    }

    // Actions, 0.28 s after the screen.
    Item {
        id: actionsBox
        width: parent.width
        height: actions.implicitHeight + 8
        visible: summary.hasResult
        property real entered: 0
        opacity: entered
        transform: Translate { y: (1 - actionsBox.entered) * 10 }
        Spring { id: actionsEnter; to: 0 }
        Binding { target: actionsBox; property: "entered"; value: Math.min(1, actionsEnter.value) }
        Timer { interval: 280; running: true; onTriggered: actionsEnter.to = 1 }

        Row {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            ResultAction {
                objectName: "actionRepeat"
                icon: "rotate-ccw"
                text: " repeat "
                keyHint: "enter"
                tooltip: "Enter"
                onClicked: AppStore.restartTest()
            }
            ResultAction {
                objectName: "actionNext"
                icon: "arrow-right"
                text: " next test "
                keyHint: "ctrl enter"
                tooltip: "Ctrl+Enter"
                onClicked: AppStore.newTest()
            }
            ResultAction {
                objectName: "actionFavorite"
                visible: summary.favoriteShown
                icon: summary.favorited ? "star-filled" : "star"
                text: summary.favorited ? "favorited" : "favorite"
                active: summary.favorited
                onClicked: summary.toggleFavorite()
            }
        }
    }
}
