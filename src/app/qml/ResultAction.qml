import QtQuick
import Quillow

// A button of the results actions row: icon, label and an optional key-cap hint.
Item {
    id: action
    property string icon: ""
    property string text: ""
    property string keyHint: ""
    property string tooltip: ""
    property bool active: false
    signal clicked()

    readonly property string layout: Theme.layoutId
    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.name: text.trim()
    Accessible.onPressAction: action.clicked()

    transform: Translate { y: mouse.containsMouse && !Motion.reduced ? -2 : 0; Behavior on y { NumberAnimation { duration: Motion.speed } } }
    scale: mouse.pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: Motion.fast } }

    Rectangle {
        anchors.fill: parent
        radius: action.layout === "terminal" ? 2 : Theme.radius
        visible: action.layout !== "minimal"
        color: action.layout === "soft" ? Qt.rgba(Theme.bgElev.r, Theme.bgElev.g, Theme.bgElev.b, 0.9) : Theme.bgElev
        border.width: 1
        border.color: action.layout === "terminal" ? Theme.primary
                    : action.layout === "soft" ? Qt.tint(Theme.border, Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.10))
                    : Theme.border
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 7
        Icon {
            name: action.icon
            size: 15
            color: label.color
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: action.text
            font.family: Theme.uiFont
            font.pixelSize: 14
            color: action.active || mouse.containsMouse ? (action.active ? Theme.primary : Theme.text) : Theme.dim
            Behavior on color { ColorAnimation { duration: Motion.speed } }
        }
        KeyCap {
            visible: action.keyHint !== ""
            text: action.keyHint
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Theme.pointingCursor
        onClicked: action.clicked()
    }

    ToolTipText { text: action.tooltip; shown: action.tooltip !== "" && mouse.containsMouse }
}
