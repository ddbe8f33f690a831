// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// What a lab's type tab shows while nothing is open: a title, a line and the button that leads
// to what can be opened, centred down the `room` the tab has (40 px above and below at the least).
Item {
    id: emptyState
    property real room: 0
    property string title: ""
    property string line: ""
    property string action: ""
    property string actionName: ""
    // Extra room between the line and the button.
    property real actionGap: 0
    signal actionClicked()
    implicitHeight: Math.max(column.implicitHeight + 80, room)

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 10

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: emptyState.title
            font.family: Style.uiFont
            font.pixelSize: Style.fontHeading
            font.weight: Font.DemiBold
            color: Style.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: emptyState.line
            font.family: Style.uiFont
            font.pixelSize: Style.fontMedium
            color: Style.dim
        }
        Item { visible: emptyState.actionGap > 0; width: 1; height: emptyState.actionGap }
        LabButton {
            objectName: emptyState.actionName
            anchors.horizontalCenter: parent.horizontalCenter
            text: emptyState.action
            accent: true
            onClicked: emptyState.actionClicked()
        }
    }
}
