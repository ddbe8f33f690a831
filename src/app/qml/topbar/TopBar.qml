// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Mode, modifiers and the options of the current mode.
Item {
    id: bar
    signal openCustomText()
    // The widest the bar may grow; past it the groups wrap onto more rows.
    property real maxWidth: 2000

    readonly property bool showModifiers: Settings.modeTakesModifiers
    readonly property int underline: Style.topBarUnderline ? 12 : 0

    implicitWidth: flow.width + 24
    implicitHeight: flow.height + 16 + underline

    Rectangle {
        id: panel
        objectName: "topBarPanel"
        anchors.fill: parent
        anchors.bottomMargin: bar.underline
        radius: Style.radius
        color: Style.topBarColor
        border.width: Style.topBarEdgeWidth
        border.color: Style.topBarEdge
        SurfaceShadow { shade: Style.topBarShade }
        Rectangle {
            visible: Style.topBarUnderline
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 1
            color: Style.faint
        }
    }

    CentredRowsLayout {
        id: flow
        objectName: "topBarRows"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -bar.underline / 2
        width: implicitWidth
        height: implicitHeight
        maxWidth: bar.maxWidth - 24
        spacing: 6

        Row {
            id: modifiers
            visible: bar.showModifiers
            spacing: 2
            TopBarButton {
                objectName: "modifier-punctuation"
                symbol: "@"
                text: "punctuation"
                tooltip: "punctuation"
                active: Settings.punctuation
                onClicked: Settings.punctuation = !Settings.punctuation
            }
            TopBarButton {
                objectName: "modifier-numbers"
                symbol: "#"
                text: "numbers"
                tooltip: "numbers"
                active: Settings.numbers
                onClicked: Settings.numbers = !Settings.numbers
            }
            TopBarButton {
                objectName: "modifier-capitals"
                symbol: "Aa"
                text: "capitals"
                tooltip: "capitals"
                active: Settings.capitals
                onClicked: Settings.capitals = !Settings.capitals
            }
        }
        Separator { objectName: "modifierSeparator"; visible: bar.showModifiers }

        Item {
            id: modeGroup
            implicitWidth: modes.implicitWidth
            width: implicitWidth
            height: implicitHeight
            implicitHeight: modes.implicitHeight
            Indicator { id: modeIndicator }
            Row {
                id: modes
                spacing: 2
                Repeater {
                    model: Settings.topBarModes
                    TopBarButton {
                        id: modeButton
                        required property topBarMode modelData
                        objectName: "mode-" + modelData.id
                        text: modelData.label
                        active: Settings.mode === modelData.mode
                        onActiveChanged: if (active) modeIndicator.target = modeButton
                        Component.onCompleted: if (active) modeIndicator.target = modeButton
                        onClicked: Settings.mode = modelData.mode
                    }
                }
            }
        }

        Separator { objectName: "modeSeparator" }

        OptionGroup {
            id: options
            mode: Settings.mode
            onOpenCustomText: bar.openCustomText()
        }

        // The language of the word texts, for the modes that draw words.
        Separator { objectName: "languageSeparator"; visible: bar.showModifiers }
        Dropdown {
            objectName: "wordLanguage"
            visible: bar.showModifiers
            width: 132
            value: Settings.language
            options: Settings.languages
            onChanged: (value) => Settings.language = value
        }
    }
}
