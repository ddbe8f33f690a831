// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One row of the project browser: a project's card head, a folder or a file. Rows of one project
// share the card's frame; its last row closes it and leaves the gap to the next card.
Item {
    id: row
    required property int kind
    required property int depth
    required property string name
    required property string path
    required property string root
    required property string treeKey
    required property bool expanded
    required property string counts
    required property string language
    required property bool current
    required property int fileCount
    required property bool last
    property CodeLab lab

    readonly property bool isProject: kind === ProjectTreeModel.ProjectRow
    readonly property bool isFolder: kind === ProjectTreeModel.FolderRow
    readonly property real monoSize: Style.fontBody
    objectName: (isProject ? "project-" : isFolder ? "folder-" : "file-") + (isProject ? name : path)
    height: (isProject ? head.height : line.height) + (last ? 14 : 0)

    // The card's frame: sides on every row, the top on the head, the bottom on the last row.
    Rectangle {
        id: frame
        width: parent.width
        height: parent.height - (row.last ? 14 : 0)
        color: "transparent"
        Rectangle { width: 1; height: parent.height; color: Style.border }
        Rectangle { x: parent.width - 1; width: 1; height: parent.height; color: Style.border }
        Rectangle { visible: row.isProject; width: parent.width; height: 1; color: Style.border }
        Rectangle { visible: row.last; y: parent.height - 1; width: parent.width; height: 1; color: Style.border }
    }

    // --- a project's head ---
    Rectangle {
        id: head
        visible: row.isProject
        width: parent.width
        height: visible ? headRow.implicitHeight + 18 : 0
        color: Style.bgElev
        border.width: 1
        border.color: Style.border
        Item {
            id: headRow
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            implicitHeight: Math.max(projectName.implicitHeight, removeButton.height)
            Row {
                anchors.left: parent.left
                anchors.right: removeButton.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 9
                clip: true
                Rectangle {
                    objectName: "disclosure"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 20
                    height: 20
                    radius: 4
                    color: disclosure.containsMouse ? Style.bgInput : "transparent"
                    Accessible.role: Accessible.Button
                    Accessible.name: row.expanded ? "collapse" : "expand"
                    Icon {
                        anchors.centerIn: parent
                        name: row.expanded ? "chevron-down" : "chevron-right"
                        size: 14
                        color: Style.dim
                    }
                    MouseArea {
                        id: disclosure
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Style.pointingCursor
                        onClicked: row.lab.toggle(row.treeKey)
                    }
                }
                Text {
                    id: projectName
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.name
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontMedium
                    font.weight: Font.Bold
                    color: Style.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, rootMetrics.width)
                    elide: Text.ElideLeft
                    text: row.root
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontCaption
                    color: Style.faint
                    TextMetrics { id: rootMetrics; font.family: Style.monoFont; font.pixelSize: Style.fontCaption; text: "m".repeat(40) }
                    MouseArea { id: rootHover; anchors.fill: parent; hoverEnabled: true }
                    ToolTipText { text: row.root; shown: rootHover.containsMouse }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.StyledText
                    text: "<font color='" + Style.primary + "'>" + row.fileCount + "</font> files"
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontSmall
                    color: Style.dim
                }
            }
            Rectangle {
                id: removeButton
                objectName: "removeProject"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: removeRow.implicitWidth + 20
                height: removeRow.implicitHeight + 6
                radius: Style.radius
                color: removeMouse.containsMouse ? Style.error : Style.bgInput
                border.width: 1
                border.color: removeMouse.containsMouse ? Style.error : Style.border
                Accessible.role: Accessible.Button
                Accessible.name: "remove"
                Row {
                    id: removeRow
                    anchors.centerIn: parent
                    spacing: 4
                    Icon { name: "x"; size: 11; color: removeLabel.color; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        id: removeLabel
                        text: "remove"
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontSmall
                        color: removeMouse.containsMouse ? Style.bg : Style.dim
                    }
                }
                MouseArea {
                    id: removeMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Style.pointingCursor
                    onClicked: row.lab.removeProject(row.root)
                }
                ToolTipText { text: "remove this project"; shown: removeMouse.containsMouse }
            }
        }
    }

    // --- a folder or a file ---
    Rectangle {
        id: line
        visible: !row.isProject
        x: 1
        width: parent.width - 2
        height: visible ? label.implicitHeight + 6 : 0
        color: row.current ? Style.withAlpha(Style.primary, 0.15) : lineMouse.containsMouse ? Style.bgElev : "transparent"
        Rectangle { visible: row.current; width: 3; height: parent.height; color: Style.primary }

        Row {
            id: lineParts
            x: 10 + 16 * row.depth
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Item {
                width: row.monoSize * 0.8
                height: label.implicitHeight
                Icon {
                    visible: row.isFolder
                    anchors.centerIn: parent
                    name: row.expanded ? "chevron-down" : "chevron-right"
                    size: 11
                    color: Style.faint
                }
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: row.isFolder ? "folder" : "file"
                size: 13
                color: row.isFolder ? Style.dim : row.current ? Style.primary : Style.faint
            }
            // A long name is cut in its middle (keeping its extension) before the counts.
            Row {
                id: nameParts
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: label
                    objectName: "fileName"
                    width: Math.min(implicitWidth, Math.max(0, line.width - lineParts.x - nameParts.x - 12
                                    - (row.isFolder ? slash.width : fileFacts.width + 12)))
                    elide: Text.ElideMiddle
                    text: row.name
                    font.family: Style.monoFont
                    font.pixelSize: row.monoSize
                    color: row.isFolder ? Style.dim : row.current ? Style.primary : Style.text
                }
                Text {
                    id: slash
                    visible: row.isFolder
                    text: "/"
                    font.family: Style.monoFont
                    font.pixelSize: row.monoSize
                    color: Style.faint
                }
            }
        }
        Row {
            id: fileFacts
            objectName: "fileFacts"
            visible: !row.isFolder
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 7
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.counts
                font.family: Style.monoFont
                font.pixelSize: Style.fontCaption
                color: Style.dim
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(implicitWidth, langMetrics.width)
                horizontalAlignment: Text.AlignRight
                text: row.language
                font.family: Style.monoFont
                font.pixelSize: Style.fontCaption
                color: Style.faint
                TextMetrics { id: langMetrics; font.family: Style.monoFont; font.pixelSize: Style.fontCaption; text: "mmmm" }
            }
        }
        MouseArea {
            id: lineMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Style.pointingCursor
            onClicked: row.isFolder ? row.lab.toggle(row.treeKey) : row.lab.openFile(row.root, row.path)
        }
    }
}
