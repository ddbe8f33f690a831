// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The selected day: its date, seven tiles, a chip per source and the table of its sessions; or a
// line saying it had none, or asking for a day.
Item {
    id: card
    objectName: "dayDetail"
    required property ProgressOverview overview
    readonly property int pad: 18
    // At least as high as the card beside it, so both end on one line.
    property real minHeight: 0

    implicitHeight: Math.max(content.implicitHeight + pad * 2, minHeight)

    Panel { anchors.fill: parent }

    Column {
        id: content
        x: card.pad
        // A day without sessions says so in the middle of the card.
        y: card.overview.selectedHasRows ? card.pad : Math.max(card.pad, (card.height - implicitHeight) / 2)
        width: card.width - card.pad * 2
        spacing: 14

        Text {
            objectName: "dayHeading"
            visible: card.overview.selectedHasRows
            width: content.width
            wrapMode: Text.Wrap
            text: card.overview.selectedDate
            font.family: Style.uiFont
            font.pixelSize: Style.fontLead
            font.weight: Font.DemiBold
            color: Style.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flow {
            objectName: "dayTiles"
            visible: card.overview.selectedHasRows
            width: content.width
            spacing: 10
            Repeater {
                model: card.overview.selectedHasRows ? 7 : 0
                StatTile {
                    required property int index
                    valueSize: Style.fontHeadline
                    enterDelay: 40 * index
                    label: ["exercises", "time", "best wpm", "avg wpm", "best acc", "avg acc", "consistency"][index]
                    value: [card.overview.dayCount, card.overview.dayTime, card.overview.dayBestWpm,
                            card.overview.dayAvgWpm, card.overview.dayBestAccuracy + "%",
                            card.overview.dayAvgAccuracy + "%", card.overview.dayConsistency + "%"][index]
                    muted: [false, true, false, true, false, true, true][index]
                }
            }
        }

        Column {
            visible: card.overview.selectedHasRows
            width: content.width
            SectionLabel { text: "sources" }
            Flow {
                objectName: "daySources"
                width: content.width
                spacing: 8
                Repeater {
                    model: card.overview.daySources
                    Rectangle {
                        required property daySourceRow modelData
                        width: chip.implicitWidth + 20
                        height: chip.implicitHeight + 8
                        radius: Style.radius
                        color: Style.bgInput
                        border.width: 1
                        border.color: Style.border
                        Row {
                            id: chip
                            anchors.centerIn: parent
                            Text {
                                text: modelData.label + " "
                                font.family: Style.uiFont
                                font.pixelSize: Style.fontSmall
                                color: Style.text
                            }
                            Text {
                                text: "\u00d7" + modelData.count
                                font.family: Style.uiFont
                                font.pixelSize: Style.fontSmall
                                font.weight: Font.Bold
                                color: Style.primary
                            }
                        }
                    }
                }
            }
        }

        Column {
            visible: card.overview.selectedHasRows
            width: content.width
            SectionLabel { text: "sessions" }
            Item {
                width: content.width
                height: sessions.height
                ResultTable {
                    id: sessions
                    objectName: "daySessions"
                    accessibleName: "sessions of the day"
                    width: parent.width
                    model: card.overview.sessions
                    maxHeight: 220
                    hoverRows: true
                    fadeInvalid: true
                    fadedOpacity: 0.45
                    rowHeight: 30
                }
            }
        }

        Text {
            objectName: "dayEmpty"
            visible: !card.overview.selectedHasRows
            width: content.width
            topPadding: 24
            bottomPadding: 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.overview.hasSelection ? "No sessions on " + card.overview.selectedDate + "."
                                             : "Pick a day to see its details."
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: Style.dim
        }
    }
}
