// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A goal's number field: every edit is stored at once (within the goal's bounds); the field
// shows the stored goal again when it loses focus, and Enter leaves it.
Rectangle {
    id: field
    property int value: 0
    property alias input: input
    signal edited(string text)

    implicitWidth: 46
    implicitHeight: 26
    radius: 6
    color: Style.bgInput
    border.width: 1
    border.color: input.activeFocus ? Style.primary : Style.border

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.family: Style.monoFont
        font.pixelSize: Style.fontBody
        color: Style.text
        selectionColor: Style.primary
        selectedTextColor: Style.bg
        selectByMouse: true
        maximumLength: 4
        inputMethodHints: Qt.ImhDigitsOnly
        onTextEdited: field.edited(text)
        onActiveFocusChanged: if (activeFocus) selectAll()
        Keys.onReturnPressed: focus = false
        Keys.onEnterPressed: focus = false
        Keys.onEscapePressed: focus = false
    }
    Binding {
        target: input
        property: "text"
        value: String(field.value)
        when: !input.activeFocus
        restoreMode: Binding.RestoreNone
    }
}
