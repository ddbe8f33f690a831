// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Dialogs

// The question before an export writes over files that are there already.
MessageDialog {
    objectName: "confirmReplace"
    property var names: []
    title: "Quillow"
    text: names.length === 1 ? "Replace " + names[0] + "?" : "Replace " + names.join(" and ") + "?"
    informativeText: "A file of that name exists already; the export writes over it."
    buttons: MessageDialog.Yes | MessageDialog.No
}
