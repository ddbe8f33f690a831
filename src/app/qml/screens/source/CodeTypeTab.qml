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

    Column {
        objectName: "codeNoFile"
        visible: !tab.lab.hasFile
        width: tab.width
        spacing: 10
        topPadding: 60
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "No file open"
            font.family: Style.uiFont
            font.pixelSize: 20
            font.weight: Font.DemiBold
            color: Style.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Pick a file from one of your project folders to start typing it."
            font.family: Style.uiFont
            font.pixelSize: 14
            color: Style.dim
        }
        Item { width: 1; height: 4 }
        LabButton {
            objectName: "openBrowseTab"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "open the Browse tab"
            accent: true
            onClicked: tab.lab.setTab("browse")
        }
    }

    Column {
        visible: tab.lab.hasFile
        width: tab.width
        spacing: 14

        // The file bar.
        Item {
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
                    font.pixelSize: 15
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
                    font.pixelSize: 11
                    color: Style.faint
                    TextMetrics { id: pathMetrics; font.family: Style.monoFont; font.pixelSize: 11; text: "m".repeat(46) }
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
                        font.pixelSize: 11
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
                    font.pixelSize: 13
                    color: Style.dim
                }
                LabButton {
                    objectName: "codePause"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Store.status === SessionStatus.Running
                    text: "pause"
                    icon: "pause"
                    onClicked: tab.figures.pause()
                }
                LabButton {
                    objectName: "codeResume"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Store.status === SessionStatus.Paused
                    text: "resume"
                    icon: "play"
                    accent: true
                    onClicked: tab.figures.resume()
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
            width: parent.width
            visible: Store.status === SessionStatus.Paused
        }

        TypingView {
            width: parent.width
        }

        Row {
            objectName: "codeHint"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3
            readonly property color tone: Style.faint
            Text { text: "auto-pauses after 3s idle \u00b7 "; color: parent.tone; font.family: Style.uiFont; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "tab"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " indent \u00b7 "; color: parent.tone; font.family: Style.uiFont; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "ctrl"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: "+"; color: parent.tone; font.family: Style.uiFont; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
            KeyCap { text: "enter"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: " reload file"; color: parent.tone; font.family: Style.uiFont; font.pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
