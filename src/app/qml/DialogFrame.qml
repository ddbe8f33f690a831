import QtQuick
import Quillow

// The shared modal structure: a dimming backdrop and a centred panel with a head row.
Item {
    id: dialog
    property bool open: false
    property string heading: ""
    property real panelWidth: Math.min(680, width * 0.92)
    property real maxPanelHeight: height * 0.9
    // The natural height of the content; the panel grows to it up to maxPanelHeight.
    property real contentHeight: 0
    default property alias content: body.data
    property alias headControl: headControlSlot.data
    // What the dialog covers; shown blurred under the dimming.
    property Item behind: null
    signal closeRequested()

    visible: backdrop.opacity > 0
    z: 2000

    BackdropBlur {
        objectName: "backdropBlur"
        anchors.fill: parent
        source: dialog.behind
        background: Theme.bg
        radius: 2
        active: dialog.open
        opacity: backdrop.opacity
        // A change of settings (theme and layout among them) restyles what lies behind: it is
        // captured once the colour transitions have ended.
        readonly property var settings: AppStore.settings
        onSettingsChanged: refresh(Motion.speed + 60)
    }

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
        opacity: dialog.open ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: dialog.open ? Motion.base : Motion.fast; easing: Motion.easeOut } }
        MouseArea {
            anchors.fill: parent
            // Only a press that starts on the backdrop closes the dialog.
            onPressed: (mouse) => { mouse.accepted = true; dialog.closeRequested() }
        }
    }

    Rectangle {
        id: panel
        objectName: "dialogPanel"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.open ? 0 : (Motion.reduced ? 0 : 16)
        width: dialog.panelWidth
        height: Math.min(dialog.maxPanelHeight, head.height + 14 + dialog.contentHeight + 44)
        radius: Theme.radius
        color: Theme.layoutId === "soft" ? Qt.rgba(Theme.bgElev.r, Theme.bgElev.g, Theme.bgElev.b, 0.96) : Theme.bgElev
        border.width: 1
        border.color: Theme.layoutId === "terminal" ? Theme.primary
                    : Theme.layoutId === "editorial" ? Theme.faint : Theme.border
        opacity: dialog.open ? 1 : 0
        scale: dialog.open ? 1 : (Motion.reduced ? 1 : 0.94)
        Behavior on opacity { NumberAnimation { duration: dialog.open ? Motion.base : Motion.fast } }
        Behavior on scale { NumberAnimation { duration: dialog.open ? Motion.base : Motion.fast; easing.type: Easing.OutBack } }
        Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: dialog.open ? Motion.base : Motion.fast; easing.type: Easing.OutCubic } }
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.heading

        // Presses inside the panel never reach the backdrop.
        MouseArea { anchors.fill: parent; onPressed: (mouse) => mouse.accepted = true }

        Item {
            id: head
            x: 22
            y: 22
            width: panel.width - 44
            height: Math.max(headingText.implicitHeight, headControlSlot.height)
            Text {
                id: headingText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.heading
                font.family: Theme.uiFont
                font.pixelSize: 18
                font.weight: Font.DemiBold
                font.italic: Theme.layoutId === "editorial"
                color: Theme.text
            }
            Item {
                id: headControlSlot
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: children.length > 0 ? children[0].implicitWidth : 0
                height: children.length > 0 ? children[0].implicitHeight : 0
            }
        }
        Item {
            id: body
            x: 22
            y: head.y + head.height + 14
            width: panel.width - 44
            height: panel.height - y - 22
        }
    }
}
