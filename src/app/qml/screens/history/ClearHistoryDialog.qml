// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs

// The question before the whole history is erased; the answer arrives later.
MessageDialog {
    objectName: "confirmClear"
    title: "Quillow"
    text: "Delete all saved test history?"
    buttons: MessageDialog.Yes | MessageDialog.No
}
