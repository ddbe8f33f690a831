// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Entering the user's own text: prose, or source code with its indentation.
DialogFrame {
    id: dialog
    objectName: "customTextDialog"
    heading: isCode ? "Custom source code" : "Custom text"
    contentHeight: content.implicitHeight

    // The working copy, taken when the dialog opens; nothing is saved until confirmed.
    property bool isCode: false
    readonly property bool blank: field.text.trim().length === 0

    onOpenChanged: {
        if (!open) return
        field.text = Settings.customText
        isCode = Settings.customIsCode
        field.forceActiveFocus()
    }

    function confirm(): void {
        if (blank) return
        Settings.useCustomText(field.text, dialog.isCode)
        dialog.closeRequested()
    }

    headControl: CheckOption {
        objectName: "codeSwitch"
        text: "source code (keep indentation)"
        checked: dialog.isCode
        onToggled: dialog.isCode = !dialog.isCode
    }

    Column {
        id: content
        width: parent.width
        spacing: 14

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: dialog.isCode
                  ? "Indentation is preserved (tabs become 4 spaces); only trailing whitespace is trimmed. Press Tab to indent."
                  : "Paste prose. Extra spaces are collapsed and trailing whitespace trimmed; single line breaks are kept."
            font.family: Style.uiFont; font.pixelSize: Style.fontSmall
            color: Style.dim
        }

        Rectangle {
            width: parent.width
            height: 240
            radius: 8
            color: Style.bgInput
            border.color: field.activeFocus ? Style.primary : Style.border
            Flickable {
                id: scroller
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: field.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                function ensureVisible(r: rect): void {
                    if (contentY >= r.y) contentY = r.y
                    else if (contentY + height <= r.y + r.height) contentY = r.y + r.height - height
                }
                TextEdit {
                    id: field
                    objectName: "customTextField"
                    width: scroller.width
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    font.family: dialog.isCode ? Style.monoFont : Style.uiFont
                    font.pixelSize: Style.fontMedium
                    tabStopDistance: fontMetrics.advanceWidth(" ") * 4
                    color: Style.text
                    selectionColor: Style.primary
                    selectedTextColor: Style.bg
                    onCursorRectangleChanged: scroller.ensureVisible(cursorRectangle)
                    FontMetrics { id: fontMetrics; font: field.font }
                    Keys.onTabPressed: (event) => {
                        if (!dialog.isCode) {  // Tab moves on, as in any form
                            const next = field.nextItemInFocusChain(true)
                            if (next) next.forceActiveFocus(Qt.TabFocusReason)
                            event.accepted = true
                            return
                        }
                        field.remove(field.selectionStart, field.selectionEnd)
                        field.insert(field.cursorPosition, "    ")
                        event.accepted = true
                    }
                    Text {
                        visible: field.text.length === 0
                        text: dialog.isCode ? "Paste or write source code here\u2026" : "Paste your text here\u2026"
                        font: field.font
                        color: Style.faint
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: 10
            Pill {
                objectName: "customCancel"
                text: "cancel"
                padX: 16; padY: 8
                onClicked: dialog.closeRequested()
            }
            Pill {
                objectName: "customConfirm"
                text: "use this " + (dialog.isCode ? "code" : "text")
                padX: 16; padY: 8
                filled: true
                enabled: !dialog.blank
                opacity: enabled ? 1 : 0.45
                onClicked: dialog.confirm()
            }
        }
    }
}
