// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The practice course: goals, the lesson rail, the current lesson's bar, the live figures and
// the line under them, the typing area over the on-screen keyboard, the run's buttons, the
// problem keys with their drill and the speed of the last practice runs.
ScreenView {
    id: view
    objectName: "practiceView"
    fromTop: true
    readonly property bool wide: view.windowWidth > Style.singleColumnWindow
    spacing: 20

    PracticeOverview { id: overview; objectName: "practiceOverview" }

    ScreenHeader {
        width: view.width
        title: "practice"
        backToTyping: false
        Row {
            objectName: "practiceGoals"
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text { text: "goal"; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim; anchors.verticalCenter: parent.verticalCenter }
            GoalField {
                objectName: "wpmGoal"
                accessibleName: "speed goal, wpm"
                anchors.verticalCenter: parent.verticalCenter
                value: overview.wpmGoal
                onEdited: text => overview.setWpmGoal(text)
            }
            Text { text: "wpm"; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim; anchors.verticalCenter: parent.verticalCenter }
            Item { width: 6; height: 1 }
            GoalField {
                objectName: "accGoal"
                accessibleName: "accuracy goal, percent"
                anchors.verticalCenter: parent.verticalCenter
                value: overview.accGoal
                onEdited: text => overview.setAccGoal(text)
            }
            Text { text: "% acc"; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    // Two columns, the lesson list beside the lesson; in one column the lesson being typed comes
    // first and every lesson follows it, so the text stays in view at the top.
    Item {
        id: grid
        objectName: "practiceGrid"
        width: view.width
        readonly property int columns: view.wide ? 2 : 1
        readonly property real spacing: 18
        readonly property real mainWidth: view.wide ? width - 250 - spacing : width
        height: view.wide ? Math.max(rail.height, main.height) : main.height + spacing + rail.height

        LessonRail {
            id: rail
            objectName: "practiceRail"
            x: 0
            y: view.wide ? 0 : main.height + grid.spacing
            width: view.wide ? 250 : grid.width
            height: view.wide ? Math.min(460, Math.max(implicitHeight, main.height)) : implicitHeight
            full: !view.wide
            model: overview.lessons
            current: overview.lesson
            onChosen: index => overview.startLesson(index)
        }

        Column {
            id: main
            x: view.wide ? 250 + grid.spacing : 0
            width: grid.mainWidth
            spacing: 16

            // The lesson's title and keys, and the switch of kind.
            Item {
                width: main.width
                height: Math.max(lessonName.implicitHeight, kinds.implicitHeight)
                Row {
                    id: lessonName
                    anchors.left: parent.left
                    anchors.right: kinds.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    clip: true
                    Text {
                        objectName: "lessonTitle"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text + ", keys " + overview.lessonKeys
                        anchors.verticalCenter: parent.verticalCenter
                        text: overview.lessonTitle
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontLarge
                        font.weight: Font.DemiBold
                        color: Style.text
                    }
                    Text {
                        objectName: "lessonKeys"
                        anchors.verticalCenter: parent.verticalCenter
                        text: overview.lessonKeys
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontSmall
                        font.letterSpacing: 12 * 0.12
                        font.capitalization: Font.AllUppercase
                        color: Style.primary
                    }
                }
                Row {
                    id: kinds
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Repeater {
                        // Each kind with its label and its item's name.
                        model: [[PracticeOverview.Keys, "characters", "keys"], [PracticeOverview.Words, "words", "words"]]
                        Pill {
                            required property var modelData
                            readonly property int kind: modelData[0]
                            objectName: "kind-" + modelData[2]
                            text: modelData[1]
                            fontSize: Style.fontSmall
                            filled: overview.kind === kind
                            Rectangle {
                                z: -1
                                anchors.fill: parent
                                radius: Style.radius
                                visible: !parent.filled
                                color: Style.bgInput
                            }
                            onClicked: overview.setKind(kind)
                        }
                    }
                }
            }

            Flow {
                objectName: "practiceFigures"
                width: main.width
                spacing: 10
                readonly property color missEdge: Qt.tint(Style.border, Style.withAlpha(Style.error, 0.55))
                function edge(look: int): color {
                    return look === PracticeOverview.Met ? Style.primary
                         : look === PracticeOverview.Missed ? missEdge : Style.border
                }
                StatTile {
                    objectName: "figureWpm"
                    minWidth: 90
                    glows: false
                    valueSize: Style.fontDisplay
                    labelSize: Style.fontCaption
                    label: "wpm"
                    value: overview.wpm
                    detail: " / " + overview.wpmGoal
                    edge: parent.edge(overview.wpmLook)
                }
                StatTile {
                    objectName: "figureAccuracy"
                    minWidth: 90
                    glows: false
                    valueSize: Style.fontDisplay
                    labelSize: Style.fontCaption
                    enterDelay: 40
                    label: "accuracy"
                    value: overview.accuracy + "%"
                    detail: " / " + overview.accGoal + "%"
                    edge: parent.edge(overview.accLook)
                }
                StatTile {
                    objectName: "figureProgress"
                    minWidth: 90
                    glows: false
                    valueSize: Style.fontDisplay
                    labelSize: Style.fontCaption
                    enterDelay: 80
                    label: "progress"
                    value: overview.progress + "%"
                }
                StatTile {
                    objectName: "figureBest"
                    visible: overview.hasBest
                    minWidth: 90
                    glows: false
                    valueSize: Style.fontDisplay
                    labelSize: Style.fontCaption
                    enterDelay: 120
                    label: "your best"
                    value: overview.bestWpm
                }
            }

            // After a pass the way on stands in the verdict's line, in view for its 2.2 s.
            PracticeLine {
                objectName: "practiceLine"
                width: main.width
                kind: overview.line
                text: overview.lineText
                best: overview.lineBest
                passed: overview.passed
                Pill {
                    objectName: "practiceNextLesson"
                    visible: overview.canGoNext
                    filled: true
                    icon: "arrow-right"
                    iconAfter: true
                    text: "next lesson "
                    onClicked: overview.nextLesson()
                }
            }

            TypingView {
                id: typing
                objectName: "practiceTyping"
                width: main.width
                // As many lines as fit above the bottom of a short window (two at the least), so
                // the text being typed is in view with the page at its top.
                readonly property real topInView: grid.y + main.y + y
                maxLines: lineHeight > 0 ? Math.max(2, Math.floor((view.areaHeight - topInView - aboveLines) / lineHeight)) : 0
            }

            KeyboardBoard {
                objectName: "practiceKeyboard"
                width: main.width
                active: overview.nextKey
            }

            Row {
                objectName: "practiceButtons"
                spacing: 8
                Pill { objectName: "practiceRestart"; icon: "rotate-ccw"; text: " restart"; onClicked: overview.restart() }
                Pill { objectName: "practiceNewText"; icon: "play"; text: " new text"; onClicked: overview.newText() }
            }

            ProblemKeys {
                width: main.width
                model: overview.problemKeys
                count: overview.problemKeyCount
                onDrill: overview.drillProblemKeys()
            }

            Column {
                objectName: "practiceProgress"
                visible: overview.runCount > 1
                width: main.width
                SectionLabel {
                    objectName: "practiceProgressLabel"
                    text: "progress \u2014 last " + Math.min(overview.runCount, 100) + " practice runs"
                }
                HistoryChart {
                    objectName: "practiceChart"
                    width: parent.width
                    series: overview.chart
                }
            }
        }
    }
}
