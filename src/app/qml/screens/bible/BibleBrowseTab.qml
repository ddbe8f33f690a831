// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The browse tab: the two sections of book tiles, or the chosen book's chapter chips.
Column {
    id: tab
    objectName: "bibleBrowseTab"
    property BibleLab lab
    // The book whose chapters are shown; forgotten when the tab closes.
    property string selected: ""
    readonly property bibleBookChapters book: lab.book(selected)
    spacing: 16

    Repeater {
        model: tab.selected === "" ? tab.lab.sections : []
        Column {
            id: section
            required property bibleSectionRow modelData
            width: tab.width
            spacing: 10
            Text {
                text: section.modelData.title.toUpperCase()
                font.family: Style.uiFont
                font.pixelSize: Style.fontSmall
                font.letterSpacing: 12 * 0.08
                color: Style.primary
            }
            Grid {
                id: books
                width: parent.width
                spacing: 10
                columns: Math.max(1, Math.floor((width + spacing) / (150 + spacing)))
                readonly property real tileWidth: (width - spacing * (columns - 1)) / columns
                Repeater {
                    model: section.modelData.books
                    Rectangle {
                        id: tile
                        required property bibleBookRow modelData
                        required property int index
                        readonly property bool current: modelData.id === tab.lab.currentBook
                        objectName: "bookTile-" + modelData.id
                        width: books.tileWidth
                        height: 58
                        radius: Style.radius
                        color: Style.bgElev
                        border.width: 1
                        border.color: current || mouse.containsMouse ? Style.primary : Style.border
                        Behavior on border.color { ColorAnimation { duration: Motion.speed } }
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData.name
                        Accessible.onPressAction: tab.selected = modelData.id
                        EnterMotion { id: enter; delay: (section.modelData.first + tile.index) * 12 }
                        opacity: enter.progress
                        transform: Translate { y: (1 - enter.progress) * 8 - (mouse.containsMouse ? 2 : 0) }
                        // The open chapter's book: a second, inner ring.
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            visible: tile.current
                            radius: Math.max(0, Style.radius - 2)
                            color: "transparent"
                            border.width: 1
                            border.color: Style.primary
                        }
                        Column {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 3
                            Text {
                                text: tile.modelData.name
                                font.family: Style.uiFont
                                font.pixelSize: Style.fontLarge
                                font.weight: Font.DemiBold
                                color: Style.text
                            }
                            Text {
                                text: tile.modelData.chapters
                                font.family: Style.monoFont
                                font.pixelSize: Style.fontSmall
                                color: Style.dim
                            }
                        }
                        MouseArea {
                            id: mouse
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Style.pointingCursor
                            onClicked: tab.selected = tile.modelData.id
                        }
                    }
                }
            }
        }
    }

    Row {
        visible: tab.selected !== ""
        spacing: 14
        LabButton {
            objectName: "allBooks"
            anchors.verticalCenter: parent.verticalCenter
            text: "all books"
            icon: "chevron-left"
            onClicked: tab.selected = ""
        }
        Text {
            objectName: "bibleBookName"
            anchors.verticalCenter: parent.verticalCenter
            text: tab.book.name
            font.family: Style.uiFont
            font.pixelSize: Style.fontTitle
            font.weight: Font.DemiBold
            color: Style.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tab.book.count
            font.family: Style.monoFont
            font.pixelSize: Style.fontSmall
            color: Style.dim
        }
    }

    Grid {
        id: chips
        objectName: "bibleChapters"
        visible: tab.selected !== ""
        width: tab.width
        spacing: 8
        columns: Math.max(1, Math.floor((width + spacing) / (72 + spacing)))
        readonly property real chipWidth: (width - spacing * (columns - 1)) / columns
        Repeater {
            model: tab.selected !== "" ? tab.book.chapters : []
            Rectangle {
                id: chip
                required property bibleChapterRow modelData
                required property int index
                readonly property bool current: tab.selected === tab.lab.currentBook && modelData.c === tab.lab.chapter
                objectName: "chapterChip-" + modelData.c
                width: chips.chipWidth
                height: width
                radius: Style.radius
                color: current ? Style.primary : Style.bgElev
                border.width: 1
                border.color: current ? Style.primary : mouse.containsMouse ? Style.primary : Style.border
                Accessible.role: Accessible.Button
                Accessible.name: "chapter " + modelData.c
                Accessible.onPressAction: tab.lab.openChapter(tab.selected, modelData.c)
                EnterMotion { id: enter; delay: chip.index * 15 }
                opacity: enter.progress
                transform: Translate { y: (1 - enter.progress) * 8 - (mouse.containsMouse ? 2 : 0) }
                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: chip.modelData.c
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontSubtitle
                        color: chip.current ? Style.bg : Style.text
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: chip.modelData.words
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontTiny
                        color: chip.current ? Style.bg : Style.dim
                        opacity: chip.current ? 0.8 : 1
                    }
                }
                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Style.pointingCursor
                    onClicked: tab.lab.openChapter(tab.selected, chip.modelData.c)
                }
                ToolTipText { text: chip.modelData.tip; shown: mouse.containsMouse }
            }
        }
    }
}
