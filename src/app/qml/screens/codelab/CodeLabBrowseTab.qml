// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs
import QtCore
import Quillow

// The browse tab: adding a folder, and the projects as cards over their folder trees, in one list
// that scrolls on its own (only the rows in view are built).
Column {
    id: browser
    objectName: "projectBrowser"
    property CodeLab lab
    property real listHeight: 400
    spacing: 14

    // The open file is shown: its project and folders are expanded.
    Component.onCompleted: lab.revealOpenFile()
    Connections {
        target: browser.lab
        function onFileChanged() { browser.lab.revealOpenFile() }
    }

    Row {
        spacing: 12
        LabButton {
            id: addButton
            objectName: "addFolder"
            anchors.verticalCenter: parent.verticalCenter
            text: "add folder"
            icon: "plus"
            accent: true
            onClicked: picker.open()
        }
        // Wraps between words where the window is too narrow for one line.
        Text {
            objectName: "browseNote"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, browser.width - addButton.width - parent.spacing))
            wrapMode: Text.Wrap
            text: "each folder is a separate project, read live from disk \u00b7 junk & binaries hidden"
            font.family: Style.uiFont
            font.pixelSize: Style.fontBody
            color: Style.dim
        }
    }

    FolderDialog {
        id: picker
        objectName: "projectPicker"
        title: "Add a project folder"
        currentFolder: StandardPaths.standardLocations(StandardPaths.HomeLocation)[0]
        onAccepted: browser.lab.addProject(selectedFolder)
    }

    Text {
        objectName: "noProjects"
        visible: !browser.lab.hasProjects
        width: browser.width
        topPadding: 30
        horizontalAlignment: Text.AlignHCenter
        text: "No projects yet \u2014 add a folder to browse its files and type them."
        font.family: Style.uiFont
        font.pixelSize: Style.fontMedium
        color: Style.dim
    }

    Item {
        visible: browser.lab.hasProjects
        width: browser.width
        height: Math.min(browser.listHeight, list.contentHeight)

        ListView {
            id: list
            objectName: "projectTree"
            anchors.fill: parent
            anchors.rightMargin: 16
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: browser.lab.tree
            reuseItems: true
            delegate: CodeLabTreeRow {
                width: list.width
                lab: browser.lab
            }
        }

        // The list's own scroll bar: a thumb inset in an elevated track.
        Rectangle {
            visible: list.contentHeight > list.height
            anchors.right: parent.right
            width: 12
            height: parent.height
            radius: 6
            color: Style.bgElev
            Rectangle {
                readonly property real share: list.height / Math.max(1, list.contentHeight)
                x: 3
                width: 6
                radius: 3
                y: 3 + (parent.height - 6) * list.visibleArea.yPosition
                height: Math.max(16, (parent.height - 6) * share)
                color: thumbMouse.containsMouse || thumbMouse.pressed ? Style.primary : Style.dim
                MouseArea {
                    id: thumbMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    drag.target: parent
                    drag.axis: Drag.YAxis
                    drag.minimumY: 3
                    drag.maximumY: parent.parent.height - 3 - parent.height
                    onPositionChanged: if (drag.active)
                        list.contentY = (parent.y - 3) / (parent.parent.height - 6) * list.contentHeight
                }
            }
        }
    }
}
