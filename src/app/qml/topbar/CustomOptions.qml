// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Custom tests: the button that opens the custom text dialog.
TopBarButton {
    signal openCustomText()
    objectName: "editCustomText"
    text: "edit text\u2026"
    onClicked: openCustomText()
}
