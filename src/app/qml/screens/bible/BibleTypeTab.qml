// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The type tab: the open chapter's bar, the five rolling figures, the paused line, the text and
// the hint under it; the results in their place once the chapter is finished; an invitation to
// browse while no chapter is open.
LabSessionArea {
    id: tab
    objectName: "bibleTypeTab"
    property BibleLab lab
    property LabRun figures
    property BibleHistory history

    LabEmptyState {
        objectName: "bibleNoChapter"
        visible: !tab.lab.hasChapter
        width: tab.width
        room: tab.paneHeight
        title: "No chapter open"
        line: "Choose a book and chapter to start typing the scriptures."
        action: "browse books"
        actionName: "browseBooks"
        onActionClicked: tab.lab.setTab(LabTab.Browse)
    }

    Column {
        visible: tab.lab.hasChapter
        width: tab.width
        spacing: 14

        // The chapter bar.
        Item {
            objectName: "bibleChapterBar"
            width: parent.width
            height: Math.max(left.implicitHeight, right.implicitHeight)
            Row {
                id: left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                Text {
                    objectName: "bibleCaption"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.lab.caption
                    Accessible.role: Accessible.Heading
                    Accessible.name: text + ", " + tab.lab.chapterLine
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontSubtitle
                    font.weight: Font.DemiBold
                    color: Style.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.lab.chapterLine
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontSmall
                    color: Style.dim
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: tag.implicitWidth + 14
                    height: tag.implicitHeight + 4
                    radius: height / 2
                    color: Style.primaryTint
                    Text {
                        id: tag
                        anchors.centerIn: parent
                        text: "bible"
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontCaption
                        color: Style.primary
                    }
                }
            }
            Row {
                id: right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                BibleChapNav {
                    objectName: "previousChapter"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "chevron-left"
                    tooltip: "previous chapter"
                    enabled: tab.lab.canPrevious
                    onClicked: tab.lab.previousChapter()
                }
                // The number and the progress keep the width of their widest values, so the
                // chapter buttons stay where they are as the figures change.
                Text {
                    id: chapterNumber
                    objectName: "bibleChapterNumber"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(implicitWidth, widestChapter.advanceWidth)
                    horizontalAlignment: Text.AlignHCenter
                    TextMetrics { id: widestChapter; font: chapterNumber.font; text: "ch 150" }
                    text: "ch " + tab.lab.chapter
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontBody
                    color: Style.text
                }
                BibleChapNav {
                    objectName: "nextChapter"
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "chevron-right"
                    tooltip: "next chapter"
                    enabled: tab.lab.canNext
                    onClicked: tab.lab.nextChapter()
                }
                Text {
                    id: progressFigure
                    objectName: "bibleProgress"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: "chapter progress " + text
                    leftPadding: 4
                    width: Math.max(implicitWidth, leftPadding + widestProgress.advanceWidth)
                    horizontalAlignment: Text.AlignRight
                    TextMetrics { id: widestProgress; font: progressFigure.font; text: "100%" }
                    text: tab.figures.progress + "%"
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontBody
                    color: Style.primary
                }
                LabPauseButton {
                    objectName: "biblePauseResume"
                    anchors.verticalCenter: parent.verticalCenter
                    figures: tab.figures
                }
            }
        }

        // The five figures.
        TileRow {
            id: rolling
            objectName: "bibleRolling"
            width: parent.width
            spacing: 10
            squeeze: true
            BibleRollFigure { width: rolling.widthFor(implicitWidth); height: rolling.tallest; value: tab.lab.rollingWpm; label: "wpm \u00b7 last " + tab.lab.windowWords + "w" }
            BibleRollFigure { width: rolling.widthFor(implicitWidth); height: rolling.tallest; value: tab.lab.rollingAccuracy + "%"; label: "accuracy" }
            BibleRollFigure { width: rolling.widthFor(implicitWidth); height: rolling.tallest; value: tab.lab.wordsTyped; label: "words typed" }
            BibleRollFigure { width: rolling.widthFor(implicitWidth); height: rolling.tallest; value: tab.figures.progress + "%"; label: "of chapter" }
            BibleRollFigure {
                width: rolling.widthFor(implicitWidth); height: rolling.tallest
                value: tab.history.avgWpm
                label: "avg wpm \u00b7 all bible (" + tab.history.totalRuns + ")"
            }
        }

        LabPausedBanner {
            width: parent.width
            paused: Store.status === SessionStatus.Paused
        }

        TypingView {
            objectName: "bibleTyping"
            width: parent.width
        }

        KeyHintRow {
            objectName: "bibleHint"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            parts: ["auto-pauses after 3s idle \u00b7 progress is kept when you leave \u00b7", "[ctrl]", "+", "[enter]", " restart chapter"]
        }
    }
}
