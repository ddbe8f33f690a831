import QtQuick
import Quillow

// Brand mark on the left, navigation on the right.
Item {
    // Whether the brand's shimmer moves (not under an open dialog, which shows a still capture).
    property bool lively: true
    implicitHeight: Math.max(brand.implicitHeight, nav.implicitHeight)

    BrandMark {
        id: brand
        lively: parent.lively
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
    }

    NavBar {
        id: nav
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
