// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The in-app file and folder dialog, for desktops that draw none of their own: a folder's
// sub-folders (and files of the chosen type), a path that can be typed, and a name to save under.
// Works by mouse and by keyboard: Tab between the parts, Enter to go or to choose, Escape to leave.
DialogFrame {
    id: chooser
    // "save" a file, "open" one, or choose a "folder".
    property string mode: "open"
    property string acceptLabel: mode === "save" ? "save" : mode === "folder" ? "add this folder" : "open"
    // The types offered: [{ label, ending }]; the chosen one lists its files and ends a saved name.
    property var filters: []
    property int filterIndex: 0
    readonly property string ending: filters.length > 0 ? filters[filterIndex].ending : ""
    // Whether the desktop draws dialogs of its own, to be used instead of this one.
    readonly property bool desktopDialogs: listing.desktopDialogs
    // Said once something is chosen: the absolute path, and the type it was chosen as.
    signal chosen(string path, int filterIndex)
    signal cancelled()

    objectName: "fileChooser"
    contentHeight: content.implicitHeight
    panelWidth: Math.min(640, width * 0.94)
    onCloseRequested: cancel()

    // Opens in `folder` (where it was, at first the home folder, when none or one that does not
    // exist), offering `name` to save under.
    function openIn(folder: string, name: string): void {
        returnFocus = chooser.Window.activeFocusItem
        if (folder !== "") listing.folder = folder
        nameField.text = name
        message.text = ""
        chooser.open = true
        if (mode === "folder") pathField.forceActiveFocus()
        else {
            nameField.forceActiveFocus()
            nameField.select(0, name.replace(/\.[^.]*$/, "").length)
        }
    }
    // What had the focus before (the session's key sink): it has it again once the dialog closes.
    property Item returnFocus: null
    function close(): void {
        open = false
        // No part keeps the focus hidden, wherever it was before (a window left by a dialog has
        // it on no item).
        pathField.dropFocus()
        nameField.dropFocus()
        list.focus = false
        if (returnFocus) returnFocus.forceActiveFocus()
    }
    function cancel(): void {
        if (!open) return
        close()
        cancelled()
    }
    function finish(path: string): void {
        close()
        chosen(path, filterIndex)
    }
    // Enter in the path field: a folder is gone into; in the file modes a file is chosen.
    function goTo(typed: string): void {
        const path = listing.resolve(typed)
        if (path === "") return
        if (listing.isFolder(path)) {
            listing.folder = path
            pathField.text = listing.folder
            message.text = ""
        } else if (mode !== "folder" && (mode === "save" || listing.exists(path))) {
            finish(path)
        } else {
            message.text = "No folder " + path
        }
    }
    function accept(): void {
        if (mode === "folder") {
            // The folder typed, else the folder shown: what the person is in is what is added.
            const typed = listing.resolve(pathField.text)
            if (typed !== "" && typed !== listing.folder && !listing.isFolder(typed)) {
                message.text = "No folder " + typed
                return
            }
            finish(typed !== "" && listing.isFolder(typed) ? typed : listing.folder)
            return
        }
        const name = nameField.text.trim()
        if (name === "") {
            message.text = mode === "save" ? "Type a name to save under." : "Choose a file."
            nameField.forceActiveFocus()
            return
        }
        const path = listing.resolve(name)
        if (listing.isFolder(path)) {
            listing.folder = path
            nameField.text = ""
            return
        }
        if (mode === "open" && !listing.exists(path)) {
            message.text = "No file " + path
            return
        }
        finish(path)
    }
    function chooseFilter(index: int): void {
        filterIndex = index
        // A saved name takes the new type's ending.
        if (mode === "save" && nameField.text !== "") {
            const stem = nameField.text.replace(/\.(json|csv)$/i, "")
            nameField.text = stem + ending
        }
    }

    FolderListing {
        id: listing
        ending: chooser.mode === "folder" ? "" : chooser.mode === "open" && chooser.ending === "" ? "*" : chooser.ending
        onFolderChanged: { pathField.text = folder; list.currentIndex = -1 }
    }

    Column {
        id: content
        width: parent.width
        spacing: 10
        // Escape from any part leaves (the parts' keys come up here unless they take them).
        Keys.onEscapePressed: chooser.cancel()

        // Where the dialog is: typed paths go here (Enter goes there).
        Row {
            width: parent.width
            spacing: 8
            ChooserButton {
                id: upButton
                objectName: "chooserUp"
                anchors.verticalCenter: parent.verticalCenter
                text: "up"
                enabled: listing.hasParent
                onClicked: listing.up()
            }
            ChooserField {
                id: pathField
                objectName: "chooserPath"
                width: parent.width - upButton.width - 8
                text: listing.folder
                onAccepted: chooser.goTo(text)
            }
        }

        Rectangle {
            width: parent.width
            height: 220
            radius: 8
            color: Style.bgInput
            border.color: list.activeFocus ? Style.primary : Style.border
            ListView {
                id: list
                objectName: "chooserList"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                model: listing
                currentIndex: -1
                activeFocusOnTab: true
                keyNavigationEnabled: true
                highlightMoveDuration: 0
                property bool keepsKeys: true
                function open(index: int): void {
                    if (index < 0 || index >= count) return
                    const entry = itemAtIndex(index)
                    if (!entry) return
                    if (entry.isFolder) listing.folder = entry.path
                    else if (chooser.mode === "open") chooser.finish(entry.path)
                    else nameField.text = entry.name
                }
                Keys.onReturnPressed: open(currentIndex)
                Keys.onEnterPressed: open(currentIndex)
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Backspace) { listing.up(); event.accepted = true }
                }
                onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
                delegate: Rectangle {
                    id: entry
                    required property int index
                    required property string name
                    required property string path
                    required property bool isFolder
                    objectName: "chooserEntry-" + name
                    width: ListView.view.width
                    height: 28
                    radius: 6
                    color: ListView.isCurrentItem ? Style.primaryTint : hover.containsMouse ? Style.bgElev : "transparent"
                    Text {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        elide: Text.ElideMiddle
                        text: entry.isFolder ? entry.name + "/" : entry.name
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontBody
                        color: entry.isFolder ? Style.text : Style.dim
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            list.currentIndex = entry.index
                            if (!entry.isFolder) {
                                if (chooser.mode === "open" || chooser.mode === "save") nameField.text = entry.name
                            }
                        }
                        onDoubleClicked: list.open(entry.index)
                    }
                }
                Text {
                    visible: list.count === 0
                    anchors.centerIn: parent
                    text: chooser.mode === "folder" ? "no folders in here" : "nothing of this type in here"
                    font.family: Style.uiFont
                    font.pixelSize: Style.fontBody
                    color: Style.faint
                }
            }
        }

        // The name to save under or the file to open (a path may be typed here too).
        ChooserField {
            id: nameField
            objectName: "chooserName"
            visible: chooser.mode !== "folder"
            width: parent.width
            placeholder: chooser.mode === "save" ? "file name" : "file name or path"
            onAccepted: chooser.accept()
        }

        Text {
            id: message
            objectName: "chooserMessage"
            visible: text !== ""
            width: parent.width
            wrapMode: Text.Wrap
            font.family: Style.uiFont
            font.pixelSize: Style.fontSmall
            color: Style.error
        }

        Item {
            width: parent.width
            height: buttons.height
            // The types: the one chosen decides the format and the ending.
            Row {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: chooser.mode === "folder" ? [] : chooser.filters
                    ChooserButton {
                        required property int index
                        required property var modelData
                        objectName: "chooserFilter-" + index
                        text: modelData.label
                        active: chooser.filterIndex === index
                        onClicked: chooser.chooseFilter(index)
                    }
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 8
                ChooserButton {
                    objectName: "chooserCancel"
                    text: "cancel"
                    onClicked: chooser.cancel()
                }
                ChooserButton {
                    objectName: "chooserAccept"
                    text: chooser.acceptLabel
                    filled: true
                    onClicked: chooser.accept()
                }
            }
        }
    }

    component ChooserField: Rectangle {
        id: field
        property alias text: input.text
        property string placeholder: ""
        signal accepted()
        function forceActiveFocus(): void { input.forceActiveFocus() }
        function select(from: int, to: int): void { input.select(from, to) }
        function dropFocus(): void { input.focus = false }
        height: 32
        radius: 8
        color: Style.bgInput
        border.color: input.activeFocus ? Style.primary : Style.border
        TextInput {
            id: input
            objectName: field.objectName + "Input"
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: Style.text
            selectionColor: Style.primaryTint
            selectedTextColor: Style.text
            onAccepted: field.accepted()
            Text {
                visible: input.text === ""
                anchors.verticalCenter: parent.verticalCenter
                text: field.placeholder
                font: input.font
                color: Style.faint
            }
        }
    }

    component ChooserButton: Pill {
        id: button
        activeFocusOnTab: enabled
        opacity: enabled ? 1 : 0.4
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onSpacePressed: clicked()
        property bool keepsKeys: true
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            radius: Style.radius + 2
            color: "transparent"
            border.width: 1.5
            border.color: Style.primary
            visible: button.activeFocus
        }
    }
}
