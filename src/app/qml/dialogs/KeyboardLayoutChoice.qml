// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The keyboard layout setting: "automatic (German)" or any layout and variant the system's
// keyboard data knows, found by typing part of its name; Up and Down move through the list,
// Enter takes the highlighted one.
Column {
    id: choice
    spacing: 8

    KeyboardLayoutsModel { id: layouts; objectName: "keyboardLayouts" }

    Rectangle {
        width: parent.width
        height: 32
        radius: 6
        color: Style.bgInput
        border.width: 1
        border.color: search.activeFocus ? Style.primary : Style.border
        TextInput {
            id: search
            objectName: "keyboardLayoutSearch"
            anchors.fill: parent
            anchors.leftMargin: 10; anchors.rightMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: Style.text
            selectionColor: Style.primary
            selectedTextColor: Style.bg
            selectByMouse: true
            clip: true
            Accessible.role: Accessible.EditableText
            Accessible.name: "search keyboard layouts"
            onTextEdited: { layouts.search = text; list.currentIndex = 0 }
            Keys.onDownPressed: list.incrementCurrentIndex()
            Keys.onUpPressed: list.decrementCurrentIndex()
            Keys.onReturnPressed: list.choose(list.currentIndex)
            Keys.onEnterPressed: list.choose(list.currentIndex)
            Text {
                visible: search.text === ""
                anchors.verticalCenter: parent.verticalCenter
                text: "search layouts \u2014 German, dvorak, fr\u2026"
                font: search.font
                color: Style.dim
            }
        }
    }

    ListView {
        id: list
        objectName: "keyboardLayoutList"
        width: parent.width
        height: 7 * 30
        clip: true
        model: layouts
        currentIndex: Math.max(0, layouts.currentRow)
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: "keyboard layouts"
        function choose(row) {
            if (row < 0 || row >= count) return
            const item = itemAtIndex(row)
            if (item) Settings.keyboardLayout = item.layoutId
        }
        delegate: Rectangle {
            id: row
            required property int index
            required property string layoutId
            required property string name
            required property bool current
            objectName: "keyboardLayout-" + (layoutId === "" ? "automatic" : layoutId)
            width: ListView.view.width
            height: 30
            radius: 6
            color: ListView.isCurrentItem ? Style.bgInput : "transparent"
            border.width: current ? 1 : 0
            border.color: Style.primary
            Accessible.role: Accessible.ListItem
            Accessible.name: name
            Accessible.selected: current
            Text {
                anchors.left: parent.left; anchors.leftMargin: 10
                anchors.right: idText.left; anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.name
                elide: Text.ElideRight
                font.family: Style.uiFont; font.pixelSize: Style.fontBody
                color: row.current ? Style.primary : Style.text
            }
            Text {
                id: idText
                anchors.right: parent.right; anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: row.layoutId
                font.family: Style.monoFont; font.pixelSize: Style.fontSmall
                color: Style.dim
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Style.pointingCursor
                onClicked: { list.currentIndex = row.index; Settings.keyboardLayout = row.layoutId }
            }
        }
    }
}
