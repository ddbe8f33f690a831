import QtQuick
import Quillow

// Layout, theme and typing display, each applied and saved as it is chosen.
DialogFrame {
    id: dialog
    objectName: "settingsDialog"
    heading: "Settings"
    panelWidth: Math.min(720, width * 0.94)
    maxPanelHeight: height * 0.86
    readonly property var s: AppStore.settings
    contentHeight: sections.implicitHeight

    headControl: Pill {
        objectName: "closeSettings"
        icon: "x"
        text: "close"
        Accessible.name: "close settings"
        onClicked: dialog.closeRequested()
    }

    Flickable {
        anchors.fill: parent
        anchors.rightMargin: 4
        contentHeight: sections.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            width: parent.width
            spacing: 22

            Column {
                width: parent.width
                SectionLabel { text: "layout" }
                Item {
                    width: parent.width
                    height: layoutGrid.height
                    SelectionRing { id: layoutRing; target: layoutGrid.activeCard }
                    Grid {
                        id: layoutGrid
                        width: parent.width
                        columns: 2
                        spacing: 10
                        property Item activeCard: null
                        Repeater {
                            model: Theme.layouts
                            Rectangle {
                                id: card
                                required property var modelData
                                required property int index
                                readonly property bool current: Theme.layoutId === modelData.id
                                objectName: "layout-" + modelData.id
                                width: (layoutGrid.width - 10) / 2
                                height: layoutText.implicitHeight + 24
                                radius: 10
                                color: Theme.bgInput
                                border.color: current ? Theme.primary : Theme.border
                                onCurrentChanged: if (current) layoutGrid.activeCard = card
                                Component.onCompleted: if (current) layoutGrid.activeCard = card
                                transform: Translate { y: cardMouse.containsMouse ? -2 : 0 }
                                scale: cardMouse.pressed ? 0.97 : 1
                                Behavior on scale { NumberAnimation { duration: Motion.fast } }
                                Column {
                                    id: layoutText
                                    anchors.left: parent.left; anchors.right: parent.right
                                    anchors.leftMargin: 14; anchors.rightMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text { text: card.modelData.name; font.family: Theme.uiFont; font.pixelSize: 15; font.weight: Font.DemiBold; color: Theme.text }
                                    Text {
                                        width: parent.width
                                        text: card.modelData.blurb; wrapMode: Text.WordWrap
                                        font.family: Theme.uiFont; font.pixelSize: 12; lineHeight: 1.4; color: Theme.dim
                                    }
                                }
                                MouseArea {
                                    id: cardMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Theme.pointingCursor
                                    onClicked: AppStore.updateSettings({ layout: card.modelData.id })
                                }
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                SectionLabel { text: "theme" }
                Item {
                    width: parent.width
                    height: themeGrid.height
                    SelectionRing { target: themeGrid.activeCard }
                    Grid {
                        id: themeGrid
                        width: parent.width
                        spacing: 10
                        columns: Math.max(1, Math.floor((width + 10) / 130))
                        property Item activeCard: null
                        Repeater {
                            model: Theme.themes
                            Rectangle {
                                id: themeCard
                                required property var modelData
                                readonly property bool current: Theme.themeId === modelData.id
                                readonly property var tokens: Theme.tokensOf(modelData.id)
                                objectName: "theme-" + modelData.id
                                width: (themeGrid.width - (themeGrid.columns - 1) * 10) / themeGrid.columns
                                height: 50
                                radius: 10
                                color: Theme.bgInput
                                border.color: current ? Theme.primary : Theme.border
                                onCurrentChanged: if (current) themeGrid.activeCard = themeCard
                                Component.onCompleted: if (current) themeGrid.activeCard = themeCard
                                transform: Translate { y: themeMouse.containsMouse ? -2 : 0 }
                                scale: themeMouse.pressed ? 0.96 : 1
                                Behavior on scale { NumberAnimation { duration: Motion.fast } }
                                Row {
                                    anchors.left: parent.left; anchors.leftMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10
                                    Rectangle {
                                        width: 34; height: 34; radius: 8
                                        color: themeCard.tokens.bg
                                        border.color: Theme.border
                                        clip: true
                                        Rectangle { x: 1; y: 1; width: 16; height: 32; color: themeCard.tokens.primary }
                                        Rectangle { x: 17; y: 1; width: 16; height: 16; color: themeCard.tokens.accent2 }
                                        Rectangle { x: 17; y: 17; width: 16; height: 16; color: themeCard.tokens.text }
                                    }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: themeCard.modelData.name
                                        font.family: Theme.uiFont; font.pixelSize: 13; color: Theme.text
                                    }
                                }
                                ToolTipText { text: themeCard.modelData.name; shown: themeMouse.containsMouse }
                                MouseArea {
                                    id: themeMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Theme.pointingCursor
                                    onClicked: AppStore.updateSettings({ theme: themeCard.modelData.id })
                                }
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 10
                SectionLabel { text: "typing" }
                SettingRow {
                    label: "font size"
                    Stepper {
                        objectName: "fontSizeStepper"
                        value: dialog.s.fontSize; step: 2; minimum: 18; maximum: 52
                        what: "font size"
                        onChosen: (v) => AppStore.updateSettings({ fontSize: v })
                    }
                }
                SettingRow {
                    label: "code font size (code lab)"
                    Stepper {
                        value: dialog.s.codeFontSize; step: 1; minimum: 10; maximum: 28
                        what: "code font size"
                        onChosen: (v) => AppStore.updateSettings({ codeFontSize: v })
                    }
                }
                SettingRow {
                    label: "smooth caret"
                    Pill {
                        objectName: "smoothCaretToggle"
                        text: dialog.s.smoothCaret ? "on" : "off"
                        active: dialog.s.smoothCaret === true
                        onClicked: AppStore.updateSettings({ smoothCaret: !dialog.s.smoothCaret })
                    }
                }
                SettingRow {
                    label: "pace caret (target wpm)"
                    Stepper {
                        objectName: "targetWpmStepper"
                        value: dialog.s.targetWpm; step: 5; minimum: 0; maximum: 300
                        what: "target wpm"
                        offAtZero: true
                        onChosen: (v) => AppStore.updateSettings({ targetWpm: v })
                    }
                }
            }
        }
    }
}
