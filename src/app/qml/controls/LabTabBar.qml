// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The tab bar of a lab: "type", "metrics", "browse" over one primary fill that springs to the
// chosen tab, a hairline below and the corpus caption on the right.
Item {
    id: bar
    property int current: LabTab.Type
    property string corpus: ""
    // Each tab with its label, which also names its item ("labTab-metrics").
    readonly property var tabs: [[LabTab.Type, "type"], [LabTab.Metrics, "metrics"], [LabTab.Browse, "browse"]]
    signal chosen(int tab)

    implicitHeight: row.implicitHeight + 9

    Item {
        id: group
        width: row.implicitWidth
        height: row.implicitHeight
        Indicator {
            id: indicator
            objectName: "labTabIndicator"
            tint: 1
            cornerRadius: Style.radius
        }
        Row {
            id: row
            spacing: 2
            Repeater {
                model: bar.tabs
                Item {
                    id: tab
                    required property var modelData
                    readonly property int value: modelData[0]
                    readonly property string name: modelData[1]
                    readonly property bool active: bar.current === value
                    objectName: "labTab-" + name
                    implicitWidth: label.implicitWidth + 28
                    implicitHeight: label.implicitHeight + 12
                    width: implicitWidth
                    height: implicitHeight
                    Accessible.role: Accessible.PageTab
                    Accessible.name: name
                    Accessible.onPressAction: bar.chosen(value)
                    onActiveChanged: if (active) indicator.target = tab
                    Component.onCompleted: if (active) indicator.target = tab
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: tab.name
                        font.family: Style.uiFont
                        font.pixelSize: Style.fontBody
                        font.letterSpacing: 13 * 0.04
                        color: tab.active ? Style.bg : hover.containsMouse ? Style.text : Style.dim
                        Behavior on color { ColorAnimation { duration: Motion.speed } }
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Style.pointingCursor
                        onClicked: bar.chosen(tab.value)
                    }
                }
            }
        }
    }

    Text {
        objectName: "labCorpus"
        anchors.right: parent.right
        anchors.verticalCenter: group.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, bar.width - group.width - 16))
        text: bar.corpus
        wrapMode: Text.NoWrap
        elide: Text.ElideLeft
        font.family: Style.monoFont
        font.pixelSize: Style.fontBody
        color: Style.dim
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Style.border
    }
}
