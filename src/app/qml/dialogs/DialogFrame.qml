// SPDX-License-Identifier: GPL-3.0-or-later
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
        id: blur
        objectName: "backdropBlur"
        anchors.fill: parent
        source: dialog.behind
        background: Style.bg
        radius: 2
        active: dialog.open
        opacity: backdrop.opacity
        // A restyle (theme, layout, text size, caret) changes what lies behind: it is captured
        // once the colour transitions have ended.
        Connections {
            target: Style
            function onLookChanged() { blur.refresh(Motion.speed + 60) }
        }
        // Keys still reach a running session behind: what lies behind is captured again a few
        // times a second while it runs.
        Timer {
            interval: 250
            repeat: true
            running: dialog.open && Store.status === SessionStatus.Running
            onTriggered: blur.refresh()
        }
        Connections {
            target: Settings
            function onFontSizeChanged() { blur.refresh(Motion.speed + 60) }
            function onCodeFontSizeChanged() { blur.refresh(Motion.speed + 60) }
            function onTargetWpmChanged() { blur.refresh(Motion.speed + 60) }
        }
    }

    Rectangle {
        id: backdrop
        objectName: "dialogBackdrop"
        anchors.fill: parent
        color: "#8c000000"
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
        radius: Style.radius
        color: Style.dialogColor
        border.width: 1
        border.color: Style.dialogEdge
        SurfaceShadow { shade: Style.dialogShade }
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
                font.family: Style.uiFont
                font.pixelSize: Style.fontTitle
                font.weight: Font.DemiBold
                font.italic: Style.italicHeadings
                color: Style.text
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
