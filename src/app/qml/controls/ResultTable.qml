// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A table of results under a fixed header row, scrolling beyond `maxHeight`; only the rows in
// view are built. Marked rows take a primary tint and a bar at their left edge; invalid rows are
// drawn faint, or at `fadedOpacity` (half) with `fadeInvalid`; with `hoverRows` the row under the pointer
// takes the elevated background; with `clickableRows` a click on a row gives `rowClicked`.
Column {
    id: table
    property ResultTableModel model: null
    property real maxHeight: 208
    property bool hoverRows: false
    property bool clickableRows: false
    signal rowClicked(int row)
    // What a screen reader calls the table.
    property string accessibleName: "results"
    property bool fadeInvalid: false
    property real fadedOpacity: 0.5
    property int rowHeight: 32
    readonly property int columns: model ? model.titles.length : 0
    readonly property alias list: list
    spacing: 0

    // A narrow table takes the model's narrow shares of its width.
    readonly property bool narrow: width < Style.narrowTable
    function widthOf(column: int): real {
        return table.width * (table.narrow ? table.model.narrowWidths[column] : table.model.widths[column])
    }
    // The last column keeps its figures clear of the scroll bar.
    function paddingRight(column: int): real {
        return column === table.columns - 1 ? 18 : 12
    }
    function alignmentOf(column: int): int {
        return column < table.model.leftColumns ? Text.AlignLeft : Text.AlignRight
    }

    Row {
        width: table.width
        height: 28
        Repeater {
            model: table.columns
            Text {
                id: heading
                objectName: "tableHeading"
                required property int index
                width: table.widthOf(index)
                leftPadding: 12
                rightPadding: table.paddingRight(index)
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: table.alignmentOf(index)
                elide: Text.ElideRight
                // The title where it fits whole, else its short form.
                TextMetrics { id: wholeTitle; font: heading.font; text: table.model.titles[heading.index] }
                text: wholeTitle.advanceWidth + leftPadding + rightPadding <= width ? table.model.titles[index]
                                                                                   : table.model.shortTitles[index]
                font.family: Style.uiFont
                font.pixelSize: Style.fontSmall
                color: Style.dim
            }
        }
    }
    Rectangle { width: table.width; height: 1; color: Style.faint }

    Item {
        width: table.width
        height: list.height

        ListView {
            id: list
            objectName: "resultTableList"
            width: table.width
            height: Math.min(contentHeight, table.maxHeight)
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            // One Tab stop: Up and Down move between the rows, Enter opens a clickable one.
            activeFocusOnTab: count > 0
            keyNavigationEnabled: true
            Keys.onReturnPressed: list.openCurrent()
            Keys.onEnterPressed: list.openCurrent()
            Keys.onSpacePressed: list.openCurrent()
            function openCurrent(): void {
                if (table.clickableRows && currentIndex >= 0) table.rowClicked(currentIndex)
            }
            Accessible.role: Accessible.Table
            Accessible.name: table.accessibleName
            Accessible.focusable: true
            reuseItems: true
            model: table.model
            readonly property int hoveredRow: table.hoverRows && hover.hovered
                                              ? indexAt(hover.point.position.x, hover.point.position.y + contentY) : -1
            HoverHandler {
                id: hover
                cursorShape: table.clickableRows ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            TapHandler {
                enabled: table.clickableRows
                onTapped: (point) => {
                    const row = list.indexAt(point.position.x, point.position.y + list.contentY)
                    if (row >= 0) table.rowClicked(row)
                }
            }

            delegate: Item {
                id: rowItem
                required property int index
                required property var cells
                required property bool invalid
                required property bool marked
                width: list.width
                height: table.rowHeight
                opacity: table.fadeInvalid && invalid && !marked ? table.fadedOpacity : 1
                Accessible.role: Accessible.Row
                Accessible.name: {
                    const parts = []
                    for (let i = 0; i < table.columns; ++i)
                        if (cells[i] !== "") parts.push(table.model.titles[i] + " " + cells[i])
                    return parts.join(", ")
                }
                Accessible.selected: ListView.isCurrentItem
                // The list gives its current row the focus.
                FocusRing {
                    anchors.margins: 1
                    activates: false
                }

                Rectangle {
                    anchors.fill: parent
                    visible: rowItem.index === list.hoveredRow && !rowItem.marked
                    radius: 4
                    color: Style.bgElev
                }
                Rectangle {
                    anchors.fill: parent
                    visible: rowItem.marked
                    color: Style.withAlpha(Style.primary, 0.15)
                    Rectangle { width: 3; height: parent.height; color: Style.primary }
                }
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: table.columns
                        Text {
                            required property int index
                            objectName: "tableCell-" + index
                            readonly property int look: table.model.looks[index]
                            width: table.widthOf(index)
                            height: rowItem.height
                            leftPadding: 12
                            rightPadding: table.paddingRight(index)
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: table.alignmentOf(index)
                            elide: Text.ElideRight
                            text: rowItem.cells[index]
                            Accessible.role: Accessible.Cell
                            Accessible.name: table.model.titles[index] + " " + text
                            font.family: look === ColumnLook.Dim || look === ColumnLook.Label ? Style.uiFont : Style.monoFont
                            font.pixelSize: Style.fontBody
                            color: look === ColumnLook.Dim ? Style.dim
                                 : look === ColumnLook.Speed ? Style.primary
                                 : rowItem.invalid && !rowItem.marked && !table.fadeInvalid ? Style.faint : Style.text
                        }
                    }
                }
            }
        }
        // Clear of the screen's own scroll bar just beyond the table's edge.
        ScrollThumb { objectName: "tableScrollThumb"; flickable: list; edgeGap: 6 }
    }
}
