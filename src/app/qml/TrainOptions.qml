import QtQuick
import Quillow

// Train tests: the keys being drilled.
Row {
    spacing: 8
    height: pickKeys.implicitHeight  // as tall as the other groups' buttons, so the line sits on their centre
    Text {
        objectName: "drillLine"
        anchors.verticalCenter: parent.verticalCenter
        readonly property var keys: AppStore.selectedTrainingChars.length > 0
                                    ? AppStore.selectedTrainingChars : AppStore.trainingChars
        text: "drilling " + (keys.length > 0 ? keys.join(" ").toUpperCase() : "weak keys")
        font.family: Theme.uiFont
        font.pixelSize: 10
        font.letterSpacing: 1
        color: Theme.primaryDim
    }
    TopBarButton {
        id: pickKeys
        text: "pick keys\u2026"
        visible: false  // the key analysis screen is where keys are picked
        onClicked: AppStore.setScreen("analysis")
    }
}
