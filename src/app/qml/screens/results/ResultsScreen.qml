// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The finished test: figures with their count-up, the replay over the per-second chart, the
// attempts on this text and the actions that lead on.
ScreenView {
    id: screen
    objectName: "resultsScreen"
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

            Repeater {
                model: 7
                delegate: Loader {
                    id: slot
                    required property int index
                    sourceComponent: [wpmFigure, accFigure, rawFigure, consistencyFigure, timeFigure, charsFigure, lostFigure][index]
                    active: index !== 6 || !summary.invalid
                    visible: active
                    EnterMotion { id: enter; delay: 60 * slot.index }
                    opacity: enter.progress
                    transform: Translate { y: (1 - enter.progress) * 12 }
                    scale: 0.98 + 0.02 * enter.progress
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
            font.family: Style.monoFont
            font.pixelSize: Style.fontSmall
            color: Style.dim
        }
    }

    Component { id: wpmFigure; ResultFigure { objectName: "figure-wpm"; value: summary.wpm; unit: "wpm"; size: Style.fontResultSpeed } }
    Component { id: accFigure; ResultFigure { objectName: "figure-acc"; value: summary.accuracy; suffix: "%"; unit: "acc"; size: Style.fontResultAccuracy } }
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
            spokenExtra: ", correct / incorrect"
            Row {
                spacing: 0
                Icon { name: "check"; size: 11; color: Style.dim; anchors.verticalCenter: parent.verticalCenter }
                Text { text: " / "; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim }
                Icon { name: "x"; size: 11; color: Style.dim; anchors.verticalCenter: parent.verticalCenter }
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
                visible: summary.lostKnown && !summary.lostShown
                x: 4
                name: "target"
                size: 11
                color: Style.dim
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
        font.family: Style.uiFont
        font.pixelSize: Style.fontMedium
        color: Style.error
    }

    // The replay comes in 0.18 s after the screen, rising 10 px while fading in; it is built
    // off the first frames so the screen change never waits for it.
    Loader {
        id: replay
        width: parent.width
        height: item ? item.implicitHeight : 0
        asynchronous: true
        active: summary.hasResult && summary.hasReplay
        EnterMotion { id: replayEnter; delay: 180 }
        opacity: replayEnter.progress
        transform: Translate { y: (1 - replayEnter.progress) * 10 }
        sourceComponent: ReplayPlayer { objectName: "replayPlayer" }
    }

    AttemptsTable {
        objectName: "attemptsTable"
        width: parent.width
        visible: summary.attempts.count >= 2
        attempts: summary.attempts
    }

    // Actions, 0.28 s after the screen.
    Item {
        id: actionsBox
        width: parent.width
        height: actions.implicitHeight + 8
        visible: summary.hasResult
        EnterMotion { id: actionsEnter; delay: 280 }
        opacity: actionsEnter.progress
        transform: Translate { y: (1 - actionsEnter.progress) * 10 }

        Row {
            id: actions
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            ResultAction {
                objectName: "actionBackToHistory"
                visible: summary.past
                icon: "arrow-left"
                text: " back to history "
                keyHint: "enter"
                tooltip: "Enter"
                onClicked: Store.closePastTest()
            }
            ResultAction {
                objectName: "actionRepeat"
                visible: !summary.past
                icon: "rotate-ccw"
                text: " repeat "
                keyHint: "enter"
                tooltip: "Enter"
                onClicked: Store.restartTest()
            }
            ResultAction {
                objectName: "actionNext"
                visible: !summary.past
                icon: "arrow-right"
                text: " next test "
                keyHint: "ctrl enter"
                tooltip: "Ctrl+Enter"
                onClicked: Store.newTest()
            }
            ResultAction {
                objectName: "actionFavorite"
                visible: summary.favoriteShown && !summary.past
                icon: summary.favorited ? "star-filled" : "star"
                text: summary.favorited ? "favorited" : "favorite"
                active: summary.favorited
                onClicked: summary.toggleFavorite()
            }
            ResultAction {
                objectName: "actionAnalysis"
                icon: "keyboard"
                text: " key analysis"
                onClicked: Store.setScreen(ScreenId.Analysis)
            }
        }
    }
}
