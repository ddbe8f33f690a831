// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The shown month: paging without limit, weekday initials, then a square per day coloured by its
// activity with its best speed; today framed, the selected day ringed. Any day can be chosen.
Item {
    id: card
    objectName: "monthCard"
    required property ProgressOverview overview
    readonly property int pad: 16
    readonly property real cellSize: Math.floor((content.width - 6 * days.spacing) / 7)
    property Item hovered: null

    implicitHeight: content.implicitHeight + pad * 2

    Panel { anchors.fill: parent }

    Column {
        id: content
        x: card.pad
        y: card.pad
        width: card.width - card.pad * 2
        spacing: 10

        Item {
            width: content.width
            height: Math.max(previous.implicitHeight, title.implicitHeight)
            Pill {
                id: previous
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron-left"
                iconSize: 16
                padX: 6
                accessibleName: "previous month"
                onClicked: card.overview.previousMonth()
            }
            Text {
                id: title
                objectName: "monthTitle"
                anchors.centerIn: parent
                text: card.overview.monthTitle
                font.family: Style.uiFont
                font.pixelSize: Style.fontMedium
                font.weight: Font.DemiBold
                color: Style.text
            }
            Pill {
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: "chevron-right"
                iconSize: 16
                padX: 6
                accessibleName: "next month"
                onClicked: card.overview.nextMonth()
            }
        }

        Grid {
            id: days
            columns: 7
            spacing: 5

            // The days come in one after another, again for each month shown.
            StaggerClock { id: entrance; count: dayCells.count; gapMs: 12 }
            Connections {
                target: card.overview.month
                function onModelReset() { entrance.restart() }
            }

            Repeater {
                model: ["S", "M", "T", "W", "T", "F", "S"]
                Text {
                    required property string modelData
                    width: card.cellSize
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontCaption
                    color: Style.dim
                }
            }

            Repeater {
                id: dayCells
                model: card.overview.month
                delegate: Item {
                    id: cell
                    required property int index
                    required property int day
                    required property int level
                    required property string best
                    required property bool today
                    required property bool selected
                    required property string tip
                    objectName: day > 0 ? "monthDay" + day : ""
                    width: card.cellSize
                    height: card.cellSize

                    readonly property real entered: entrance.progressAt(index, entrance.elapsedMs)
                    opacity: Math.min(1, entered)
                    scale: 0.98 + 0.02 * entered
                    property real lift: mouse.containsMouse ? 2 : 0
                    Behavior on lift { NumberAnimation { duration: Motion.speed; easing: Motion.easeOut } }

                    Rectangle {
                        visible: cell.day > 0
                        width: cell.width
                        height: cell.height
                        y: (1 - cell.entered) * 12 - cell.lift
                        radius: Math.min(Style.radius, 8)
                        color: Qt.tint(Style.bgInput, Style.withAlpha(Style.primary, [0, 0.22, 0.44, 0.66, 1][cell.level]))
                        border.width: cell.today ? 1 : 0
                        border.color: Style.text

                        Rectangle {
                            visible: cell.selected
                            anchors.fill: parent
                            anchors.margins: -3
                            radius: parent.radius + 3
                            color: "transparent"
                            border.width: 2
                            border.color: Style.accent2
                        }
                        Column {
                            anchors.centerIn: parent
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: cell.day
                                font.family: Style.monoFont
                                font.pixelSize: Style.fontBody
                                color: cell.level >= 3 ? Style.bg : Style.text
                            }
                            Text {
                                visible: cell.best !== ""
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: cell.best
                                font.family: Style.monoFont
                                font.pixelSize: Style.fontMicro
                                color: cell.level >= 3 ? Style.bg : Style.dim
                            }
                        }
                        MouseArea {
                            id: mouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Style.pointingCursor
                            onClicked: card.overview.selectDay(cell.day)
                            onContainsMouseChanged: {
                                if (containsMouse) card.hovered = cell
                                else if (card.hovered === cell) card.hovered = null
                            }
                        }
                    }
                }
            }
        }
    }

    CellTip {
        objectName: "monthTip"
        box: card.hovered ? card.hovered.mapToItem(card, 0, 0, card.hovered.width, card.hovered.height)
                          : Qt.rect(0, 0, 0, 0)
        shown: card.hovered !== null
        text: card.hovered ? card.hovered.tip : ""
    }
}
