// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Every lesson as a button: its number (filled when done), title and best speed; the current
// one highlighted. At most 460 px high, scrolling with a thin bar.
Item {
    id: rail
    property var model
    property int current: 0
    // Every lesson at once, without a scroll of its own (the page scrolls instead).
    property bool full: false
    signal chosen(int index)

    // The current lesson is scrolled into view.
    onCurrentChanged: { list.currentIndex = current; list.positionViewAtIndex(current, ListView.Contain) }
    onHeightChanged: list.positionViewAtIndex(current, ListView.Contain)

    implicitHeight: full ? list.contentHeight : Math.min(460, list.contentHeight)

    ListView {
        id: list
        objectName: "lessonRail"
        anchors.fill: parent
        anchors.rightMargin: 10
        clip: true
        spacing: 4
        interactive: !rail.full
        boundsBehavior: Flickable.StopAtBounds
        model: rail.model
        Component.onCompleted: { currentIndex = rail.current; positionViewAtIndex(rail.current, ListView.Contain) }
        // One Tab stop: Up and Down move between the lessons, Enter or Space chooses one.
        activeFocusOnTab: true
        keyNavigationEnabled: true
        Keys.onReturnPressed: rail.chosen(currentIndex)
        Keys.onEnterPressed: rail.chosen(currentIndex)
        Keys.onSpacePressed: rail.chosen(currentIndex)
        Accessible.role: Accessible.List
        Accessible.name: "lessons"
        Accessible.focusable: true
        delegate: Rectangle {
            id: button
            required property int index
            required property int number
            required property string title
            required property string best
            required property bool done
            required property bool current
            objectName: "lesson-" + number
            width: list.width
            height: row.implicitHeight + 16
            radius: 8
            color: current || mouse.containsMouse ? Style.bgElev : "transparent"
            border.width: 1
            border.color: current ? Style.primary : "transparent"
            Accessible.role: Accessible.ListItem
            Accessible.name: "lesson " + number + ", " + title + (best !== "" ? ", best " + best : "") + (done ? ", done" : "")
            Accessible.selected: current
            Accessible.onPressAction: rail.chosen(index)
            // The list gives its current lesson the focus.
            FocusRing {
                anchors.margins: 1
                radius: 8
                activates: false
            }

            EnterMotion { id: enter; delay: 30 * button.index }
            opacity: enter.progress
            transform: Translate { x: (1 - enter.progress) * -8 }

            Row {
                id: row
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 20
                spacing: 10
                Rectangle {
                    id: badge
                    width: 22
                    height: 22
                    radius: 6
                    anchors.verticalCenter: parent.verticalCenter
                    color: button.done ? Style.primary : "transparent"
                    border.width: 1
                    border.color: button.done ? Style.primary : Style.border
                    Text {
                        anchors.centerIn: parent
                        text: button.number
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontCaption
                        color: button.done ? Style.bg : Style.dim
                    }
                }
                Text {
                    width: row.width - badge.width - bestText.width - check.width - row.spacing * 3
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.title
                    elide: Text.ElideRight
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontBody
                    color: button.current ? Style.text : Style.dim
                }
                Text {
                    id: bestText
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.best
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontCaption
                    color: Style.primary
                }
                Icon {
                    id: check
                    objectName: "lessonDone"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: button.done
                    width: visible ? 14 : 0
                    name: "check"
                    size: 14
                    color: Style.primary
                }
            }
            MouseArea {
                id: mouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Style.pointingCursor
                onClicked: rail.chosen(button.index)
            }
        }
    }
    ScrollThumb { flickable: list }
}
