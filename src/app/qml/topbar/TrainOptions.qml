// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Train tests: the keys being drilled, on the centre line of the other groups' buttons, and the
// way to pick others.
Row {
    spacing: 10
    height: Style.barButtonHeight
    Text {
        id: drillLine
        objectName: "drillLine"
        anchors.verticalCenter: parent.verticalCenter
        text: "drilling " + (Store.drillKeys !== "" ? Store.drillKeys : "weak keys")
        font.family: Style.uiFont
        font.pixelSize: Style.fontTiny
        font.letterSpacing: 1
        color: Style.primaryDim
    }
    TopBarButton {
        objectName: "pickKeys"
        anchors.verticalCenter: parent.verticalCenter
        text: "pick keys\u2026"
        onClicked: Store.setScreen(ScreenId.Analysis)
    }
}
