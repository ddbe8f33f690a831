// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The type tab: the open file's bar, the paused line, the file being typed and the hint under
// it; the results in their place once the file is finished; an invitation to browse while no
// file is open.
LabSessionArea {
    id: tab
    objectName: "codeTypeTab"
    property CodeLab lab
    property LabRun figures
    // The height under the tab bar; the file's lines are as many as fit in it with the file bar,
    // the paused line and the hint, so nothing runs below the pane.
    property real paneHeight: 0

    LabEmptyState {
        objectName: "codeNoFile"
        visible: !tab.lab.hasFile
        width: tab.width
        topPadding: 60
        title: "No file open"
        line: "Pick a file from one of your project folders to start typing it."
        action: "open the Browse tab"
        actionName: "openBrowseTab"
        actionGap: 4
        onActionClicked: tab.lab.setTab(LabTab.Browse)
    }

    Column {
        id: fileColumn
        visible: tab.lab.hasFile
        width: tab.width
        spacing: 14

        // The file bar.
        Item {
            id: fileBar
            objectName: "codeFileBar"
            width: parent.width
            height: Math.max(left.implicitHeight, right.implicitHeight)
            Row {
                id: left
                anchors.left: parent.left
                anchors.right: right.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                clip: true
                Text {
                    id: fileName
                    objectName: "codeFileName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.lab.fileName
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontLarge
                    font.weight: Font.Bold
                    color: Style.text
                }
                Text {
                    objectName: "codeFilePath"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.lab.filePath !== ""
                    width: Math.min(implicitWidth, pathMetrics.width)
                    elide: Text.ElideMiddle
                    text: tab.lab.filePath
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontCaption
                    color: Style.faint
                    TextMetrics { id: pathMetrics; font.family: Style.monoFont; font.pixelSize: Style.fontCaption; text: "m".repeat(46) }
                }
                Rectangle {
                    objectName: "codeLanguage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: language.implicitWidth + 16
                    height: language.implicitHeight + 4
                    radius: height / 2
                    color: Style.primaryTint
                    border.width: 1
                    border.color: Style.primaryDim
                    Text {
                        id: language
                        anchors.centerIn: parent
                        text: tab.lab.language
                        font.family: Style.monoFont
                        font.pixelSize: Style.fontCaption
                        color: Style.primary
                    }
                }
            }
            Row {
                id: right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                Text {
                    objectName: "codeProgress"
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.figures.progress + "%"
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontBody
                    color: Style.dim
                }
                LabPauseButton {
                    objectName: "codePause"
                    anchors.verticalCenter: parent.verticalCenter
                    figures: tab.figures
                    accentResume: true
                }
                LabButton {
                    objectName: "codeShuffle"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.lab.anyFiles
                    text: "shuffle"
                    tooltip: "random file"
                    onClicked: tab.lab.shuffle()
                }
            }
        }

        LabPausedBanner {
            id: banner
            width: parent.width
            visible: Store.status === SessionStatus.Paused
        }

        TypingView {
            id: typingView
            width: parent.width
            // The rows beside the lines in this column.
            readonly property real besides: aboveLines + fileBar.height + hint.height + 2 * fileColumn.spacing
                                            + (banner.visible ? banner.height + fileColumn.spacing : 0)
            maxLines: tab.paneHeight > 0 && lineHeight > 0
                      ? Math.max(3, Math.floor((tab.paneHeight - besides) / lineHeight)) : 0
        }

        KeyHintRow {
            id: hint
            objectName: "codeHint"
            anchors.horizontalCenter: parent.horizontalCenter
            size: Style.fontBody
            tone: Style.faint
            parts: ["auto-pauses after 3s idle \u00b7 ", "[tab]", " indent \u00b7 ", "[ctrl]", "+", "[enter]", " reload file"]
        }
    }
}
