// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Brand mark on the left, navigation on the right.
Item {
    implicitHeight: Math.max(brand.implicitHeight, nav.implicitHeight)

    BrandMark {
        id: brand
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    NavBar {
        id: nav
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
