// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The head of a screen reached from the navigation: its title on the left; on the right the
// screen's own buttons (the children given) and "back to typing" unless `backToTyping` is off.
Item {
    id: header
    objectName: "screenHeader"
    property string title: ""
    property bool backToTyping: true
    // Only some titles take the editorial layout's italics.
    property bool italicInEditorial: false
    default property alias actions: extra.data

    implicitHeight: Math.max(heading.implicitHeight, buttons.implicitHeight)

    Text {
        id: heading
        objectName: "screenTitle"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.family: Style.uiFont
        font.pixelSize: Style.fontHeadline
        font.weight: Font.DemiBold
        font.italic: header.italicInEditorial && Style.italicHeadings
        color: Style.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Row {
            id: extra
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
        }
        Pill {
            objectName: "backToTyping"
            visible: header.backToTyping
            anchors.verticalCenter: parent.verticalCenter
            icon: "arrow-left"
            text: "back to typing"
            onClicked: Store.setScreen(ScreenId.Typing)
        }
    }
}
