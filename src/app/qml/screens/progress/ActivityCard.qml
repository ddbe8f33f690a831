// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// "activity — last year": the legend, the month and weekday labels and the grid of 53 weeks,
// scrolling sideways when the card is narrower than the grid.
Item {
    id: card
    objectName: "activityCard"
    required property ProgressOverview overview
    readonly property int pad: 18
    readonly property int labelsWidth: 30
    readonly property int monthRowHeight: 18

    implicitHeight: content.implicitHeight + pad * 2 - grid.enterDrop

    Panel { anchors.fill: parent }

    Column {
        id: content
        x: card.pad
        y: card.pad
        width: card.width - card.pad * 2
        spacing: 10

        Item {
            width: content.width
            height: Math.max(heading.implicitHeight, legend.implicitHeight)
            SectionLabel {
                id: heading
                anchors.verticalCenter: parent.verticalCenter
                bottomPadding: 0
                text: "activity \u2014 last year"
            }
            Row {
                id: legend
                objectName: "activityLegend"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    rightPadding: 2
                    text: "less"
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontCaption
                    color: Style.dim
                }
                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        radius: 3
                        color: Qt.tint(Style.bgInput, Style.withAlpha(Style.primary, [0, 0.28, 0.52, 0.76, 1][index]))
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 2
                    text: "more"
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontCaption
                    color: Style.dim
                }
            }
        }

        // The weekday labels stay put while the month labels and the grid scroll; in a card
        // wider than the grid both stand in its middle.
        Item {
            objectName: "activityBlock"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(content.width, card.labelsWidth + block.width)
            height: scroller.height

            Repeater {
                model: ["", "Mon", "", "Wed", "", "Fri", ""]
                Text {
                    required property int index
                    required property string modelData
                    y: card.monthRowHeight + grid.inset + index * grid.step
                    height: 13
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontTiny
                    color: Style.dim
                }
            }

            Flickable {
                id: scroller
                objectName: "activityScroller"
                x: card.labelsWidth
                width: parent.width - x
                height: block.height
                contentWidth: block.width
                contentHeight: block.height
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true
                // Narrower than the grid, it shows the latest weeks.
                function showLatest(): void { contentX = Math.max(0, contentWidth - width) }
                onWidthChanged: showLatest()
                onContentWidthChanged: showLatest()

                Item {
                    id: block
                    width: grid.width
                    height: card.monthRowHeight + grid.height

                    Repeater {
                        model: card.overview.monthLabels
                        Text {
                            required property monthLabelRow modelData
                            x: grid.inset + modelData.column * grid.step
                            text: modelData.text
                            font.family: Style.uiFont
                            font.pixelSize: Style.fontCaption
                            color: Style.dim
                        }
                    }

                    ActivityGrid {
                        id: grid
                        objectName: "activityGrid"
                        y: card.monthRowHeight
                        width: implicitWidth
                        height: implicitHeight
                        levels: card.overview.levels
                        todayCell: card.overview.todayCell
                        selectedCell: card.overview.selectedCell
                        onCellClicked: (cell) => card.overview.selectCell(cell)
                        enterMs: weeks.elapsedMs
                        // One Tab stop: the arrows move a square that shows its day as the pointer
                        // does (Up and Down a day, Left and Right a week), Enter chooses it.
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Table
                        Accessible.name: "year of activity" + (hoveredCell >= 0 ? ": " + card.overview.gridTip(hoveredCell) : "")
                        Accessible.focusable: true
                        readonly property int keyCell: hoveredCell >= 0 ? hoveredCell
                                                     : selectedCell >= 0 ? selectedCell : todayCell
                        onActiveFocusChanged: hover(activeFocus ? keyCell : -1)
                        Keys.onPressed: (event) => {
                            const steps = { [Qt.Key_Up]: -1, [Qt.Key_Down]: 1, [Qt.Key_Left]: -7, [Qt.Key_Right]: 7 }
                            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                                if (keyCell >= 0) cellClicked(keyCell)
                                event.accepted = true
                                return
                            }
                            const by = steps[event.key]
                            if (by === undefined) return
                            event.accepted = true
                            const next = keyCell + by
                            if (next >= 0 && next < levels.length && levels[next] >= 0) hover(next)
                        }
                        FocusRing {
                            target: grid
                            anchors.fill: undefined
                            activates: false
                            readonly property rect box: grid.hoveredCell >= 0 ? grid.cellRect(grid.hoveredCell) : Qt.rect(0, 0, 0, 0)
                            x: box.x - 4; y: box.y - 4; width: box.width + 8; height: box.height + 8
                            visible: shown && grid.hoveredCell >= 0
                        }
                        StaggerClock { id: weeks; count: grid.columns; gapMs: grid.columnGapMs }
                    }
                }

                ScrollThumb { parent: scroller; flickable: scroller; horizontal: true }
            }
        }
    }

    CellTip {
        objectName: "activityTip"
        readonly property int cell: grid.hoveredCell
        box: cell >= 0 ? grid.mapToItem(card, grid.cellRect(cell)) : Qt.rect(0, 0, 0, 0)
        shown: cell >= 0
        text: card.overview.gridTip(cell)
    }
}
