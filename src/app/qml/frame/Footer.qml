// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Personal best on the left; layout, theme and the settings button on the right.
Item {
    id: footer
    signal openSettings()
    implicitHeight: Math.max(best.implicitHeight, right.implicitHeight)

    Row {
        id: best
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        Text { text: "best "; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim }
        Text {
            objectName: "bestFigure"
            text: Store.personalBest > 0 ? Store.personalBest : "\u2014"
            font.family: Style.monoFont; font.pixelSize: Style.fontSmall; font.bold: true
            color: Style.primary
        }
        Text { text: " wpm"; font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim }
    }

    Row {
        id: right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Text {
            objectName: "appearanceNames"
            anchors.verticalCenter: parent.verticalCenter
            text: Style.layoutName + " \u00b7 " + Style.themeName
            font.family: Style.uiFont; font.pixelSize: Style.fontSmall
            color: Style.faint
        }
        Pill {
            id: settingsButton
            objectName: "settingsButton"
            icon: "settings"
            iconSize: 15
            padX: 6
            pressedScale: 0.9
            readonly property bool hovered: hover.hovered
            accessibleName: "settings"
            rotation: hovered ? 45 : 0
            Behavior on rotation { NumberAnimation { duration: Motion.base; easing.type: Easing.OutCubic } }
            onClicked: footer.openSettings()
            HoverHandler { id: hover }
            // Upright while the button turns: a sibling in the button's place.
            Item {
                parent: footer
                x: right.x + settingsButton.x
                y: right.y + settingsButton.y
                width: settingsButton.width
                height: settingsButton.height
                ToolTipText { objectName: "settingsTip"; text: "settings"; shown: settingsButton.hovered }
            }
        }
    }
}
