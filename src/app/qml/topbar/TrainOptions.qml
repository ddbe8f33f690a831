import QtQuick
import Quillow

// Train tests: the keys being drilled, on the centre line of the other groups' buttons.
Item {
    implicitWidth: drillLine.implicitWidth
    implicitHeight: Style.barButtonHeight
    Text {
        id: drillLine
        objectName: "drillLine"
        anchors.verticalCenter: parent.verticalCenter
        text: "drilling " + (Store.drillKeys !== "" ? Store.drillKeys : "weak keys")
        font.family: Style.uiFont
        font.pixelSize: 10
        font.letterSpacing: 1
        color: Style.primaryDim
    }
}
