// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Preset buttons for a number setting, then a custom entry.
Item {
    id: options
    property string name: ""  // names the buttons: name + "-" + preset, "-custom", "-field"
    property var presets: []
    property int value: 0
    signal chosen(int value)
    readonly property int current: value
    readonly property bool isPreset: presets.indexOf(current) >= 0
    property bool editing: false

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Indicator { id: indicator }

    Row {
        id: row
        spacing: 2
        Repeater {
            model: options.presets
            TopBarButton {
                required property int modelData
                objectName: options.name + "-" + modelData
                text: modelData
                active: options.current === modelData
                onActiveChanged: if (active) indicator.target = this
                Component.onCompleted: if (active) indicator.target = this
                onClicked: options.chosen(modelData)
            }
        }
        TopBarButton {
            id: customButton
            objectName: options.name + "-custom"
            visible: !options.editing
            text: options.isPreset ? "\u2026" : options.current
            active: !options.isPreset
            onActiveChanged: if (active) indicator.target = this
            Component.onCompleted: if (active) indicator.target = this
            onClicked: options.editing = true
        }
        // The entry exists only while a number is typed into it.
        Loader {
            active: options.editing
            visible: active
            sourceComponent: Rectangle {
                width: 64
                height: customButton.implicitHeight
                radius: 7
                color: "transparent"
                border.color: Style.primary
                TextInput {
                    id: field
                    objectName: options.name + "-field"
                    anchors.fill: parent
                    anchors.margins: 4
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.family: Style.monoFont
                    font.pixelSize: Style.fontBody
                    color: Style.primary
                    selectionColor: Style.primary
                    selectedTextColor: Style.bg
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    text: String(options.current)
                    property bool closing: false
                    function commit(): void {
                        if (closing) return
                        closing = true
                        var n = Math.round(Number(text))
                        options.editing = false
                        if (text.trim() !== "" && isFinite(n) && n > 0) {
                            options.chosen(n)
                        }
                        closing = false
                    }
                    Component.onCompleted: { forceActiveFocus(); selectAll() }
                    Keys.onReturnPressed: commit()
                    Keys.onEnterPressed: commit()
                    Keys.onEscapePressed: { closing = true; options.editing = false; closing = false }
                    onActiveFocusChanged: if (!activeFocus && options.editing) commit()
                }
            }
        }
    }
}
