// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Layout, theme, typing display and keyboard layout, each applied and saved as it is chosen.
DialogFrame {
    id: dialog
    objectName: "settingsDialog"
    heading: "Settings"
    panelWidth: Math.min(720, width * 0.94)
    maxPanelHeight: height * 0.86
    contentHeight: sections.implicitHeight
    initialFocus: layoutGrid.activeCard

    // The cards come in one after another each time the dialog opens.
    onOpenChanged: if (open) { layoutEntrance.restart(); themeEntrance.restart(); scroller.contentY = 0 }
    StaggerClock { id: layoutEntrance; count: Style.layouts.length; gapMs: 40 }
    StaggerClock { id: themeEntrance; count: Style.themes.length; gapMs: 25 }

    headControl: Pill {
        objectName: "closeSettings"
        icon: "x"
        text: "close"
        Accessible.name: "close settings"
        onClicked: dialog.closeRequested()
    }

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        anchors.fill: parent
        // The scroll bar's gutter and 4 px beside it.
        anchors.rightMargin: 14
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
                        property int currentIndex: 0
                        RovingFocus { container: layoutGrid; columns: layoutGrid.columns; tabStop: layoutGrid.currentIndex }
                        Repeater {
                            model: Style.layouts
                            Rectangle {
                                id: card
                                required property layoutRow modelData
                                required property int index
                                readonly property bool current: Style.layoutId === modelData.id
                                objectName: "layout-" + modelData.id
                                width: (layoutGrid.width - 10) / 2
                                height: layoutText.implicitHeight + 24
                                radius: 10
                                color: Style.bgInput
                                border.color: current ? Style.primary : Style.border
                                onCurrentChanged: if (current) { layoutGrid.activeCard = card; layoutGrid.currentIndex = index }
                                Component.onCompleted: if (current) { layoutGrid.activeCard = card; layoutGrid.currentIndex = index }
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: modelData.name + ", " + modelData.blurb
                                Accessible.checkable: true
                                Accessible.checked: current
                                Accessible.focusable: true
                                Accessible.onPressAction: Settings.layout = card.modelData.id
                                FocusRing { radius: 14; onActivated: Settings.layout = card.modelData.id }
                                readonly property real entered: layoutEntrance.progressAt(index, layoutEntrance.elapsedMs)
                                opacity: Math.min(1, entered)
                                transform: Translate { y: (cardMouse.containsMouse ? -2 : 0) + 12 * (1 - card.entered) }
                                scale: cardMouse.pressed ? 0.97 : 0.98 + 0.02 * entered
                                Behavior on scale { NumberAnimation { duration: Motion.fast } }
                                Column {
                                    id: layoutText
                                    anchors.left: parent.left; anchors.right: parent.right
                                    anchors.leftMargin: 14; anchors.rightMargin: 14
                                    anchors.verticalCenter: parent.verticalCenter
                                    Text { text: card.modelData.name; font.family: Style.uiFont; font.pixelSize: Style.fontLarge; font.weight: Font.DemiBold; color: Style.text }
                                    Text {
                                        objectName: "layoutBlurb-" + card.modelData.id
                                        width: parent.width
                                        text: card.modelData.blurb; wrapMode: Text.WordWrap
                                        font.family: Style.uiFont; font.pixelSize: Style.fontSmall; color: Style.dim
                                        // 1.4 times the text size (a proportional height would
                                        // multiply the font's own line spacing).
                                        lineHeightMode: Text.FixedHeight; lineHeight: 12 * 1.4
                                    }
                                }
                                MouseArea {
                                    id: cardMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Style.pointingCursor
                                    onClicked: Settings.layout = card.modelData.id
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
                        property int currentIndex: 0
                        RovingFocus { container: themeGrid; columns: themeGrid.columns; tabStop: themeGrid.currentIndex }
                        Repeater {
                            model: Style.themes
                            Rectangle {
                                id: themeCard
                                required property themeRow modelData
                                required property int index
                                readonly property bool current: Style.themeId === modelData.id
                                readonly property var tokens: Style.tokensOf(modelData.id)
                                objectName: "theme-" + modelData.id
                                width: (themeGrid.width - (themeGrid.columns - 1) * 10) / themeGrid.columns
                                height: 50
                                radius: 10
                                color: Style.bgInput
                                border.color: current ? Style.primary : Style.border
                                onCurrentChanged: if (current) { themeGrid.activeCard = themeCard; themeGrid.currentIndex = index }
                                Component.onCompleted: if (current) { themeGrid.activeCard = themeCard; themeGrid.currentIndex = index }
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: modelData.name + " theme"
                                Accessible.checkable: true
                                Accessible.checked: current
                                Accessible.focusable: true
                                Accessible.onPressAction: Settings.theme = themeCard.modelData.id
                                FocusRing { radius: 14; onActivated: Settings.theme = themeCard.modelData.id }
                                readonly property real entered: themeEntrance.progressAt(index, themeEntrance.elapsedMs)
                                opacity: Math.min(1, entered)
                                transform: Translate { y: (themeMouse.containsMouse ? -2 : 0) + 12 * (1 - themeCard.entered) }
                                scale: themeMouse.pressed ? 0.96 : 0.98 + 0.02 * entered
                                Behavior on scale { NumberAnimation { duration: Motion.fast } }
                                Row {
                                    anchors.left: parent.left; anchors.leftMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 10
                                    Swatch { tokens: themeCard.tokens }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: themeCard.modelData.name
                                        font.family: Style.uiFont; font.pixelSize: Style.fontBody; color: Style.text
                                    }
                                }
                                ToolTipText { text: themeCard.modelData.name; shown: themeMouse.containsMouse }
                                MouseArea {
                                    id: themeMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Style.pointingCursor
                                    onClicked: Settings.theme = themeCard.modelData.id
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
                        value: Settings.fontSize; range: Settings.fontSizeRange
                        what: "font size"
                        onChosen: (v) => Settings.fontSize = v
                    }
                }
                SettingRow {
                    label: "code font size (code lab)"
                    Stepper {
                        value: Settings.codeFontSize; range: Settings.codeFontSizeRange
                        what: "code font size"
                        onChosen: (v) => Settings.codeFontSize = v
                    }
                }
                SettingRow {
                    label: "smooth caret"
                    Pill {
                        objectName: "smoothCaretToggle"
                        text: Settings.smoothCaret ? "on" : "off"
                        active: Settings.smoothCaret
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: "smooth caret"
                        Accessible.checkable: true
                        Accessible.checked: Settings.smoothCaret
                        onClicked: Settings.smoothCaret = !Settings.smoothCaret
                    }
                }
                SettingRow {
                    label: "language"
                    Dropdown {
                        objectName: "languageDropdown"
                        width: 150
                        value: Settings.language
                        options: Settings.languages
                        onChanged: (value) => Settings.language = value
                    }
                }
                SettingRow {
                    label: "the language's own quotes and question marks"
                    Pill {
                        objectName: "languagePunctuationToggle"
                        text: Settings.languagePunctuation ? "on" : "off"
                        active: Settings.languagePunctuation
                        onClicked: Settings.languagePunctuation = !Settings.languagePunctuation
                    }
                }
                SettingRow {
                    label: "pace caret (target wpm)"
                    Stepper {
                        objectName: "targetWpmStepper"
                        value: Settings.targetWpm; range: Settings.targetWpmRange
                        what: "target wpm"
                        offAtZero: true
                        onChosen: (v) => Settings.targetWpm = v
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 4
                SectionLabel { text: "keyboard layout" }
                KeyboardLayoutChoice { width: parent.width }
            }
        }
    }

    ScrollThumb { objectName: "settingsScrollThumb"; flickable: scroller }
}
