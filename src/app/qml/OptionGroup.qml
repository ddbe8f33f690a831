import QtQuick
import Quillow

// The options of one mode; a change of mode lets the old group leave before the new one enters.
Item {
    id: group
    property string mode: ""
    signal openCustomText()

    property string shownMode: mode
    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onModeChanged: if (mode !== shownMode) swap.restart()

    SequentialAnimation {
        id: swap
        ParallelAnimation {
            NumberAnimation { target: loader; property: "opacity"; to: 0; duration: Motion.fast; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
            NumberAnimation { target: loader; property: "x"; to: -6; duration: Motion.fast; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
        }
        ScriptAction { script: { group.shownMode = group.mode; loader.x = 6 } }
        ParallelAnimation {
            NumberAnimation { target: loader; property: "opacity"; to: 1; duration: Motion.fast; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
            NumberAnimation { target: loader; property: "x"; to: 0; duration: Motion.fast; easing.type: Easing.BezierSpline; easing.bezierCurve: Motion.easeOut }
        }
    }

    Loader {
        id: loader
        sourceComponent: {
            switch (group.shownMode) {
            case "time": return timeOptions
            case "words": return wordOptions
            case "quotes": return quoteOptions
            case "code": return codeOptions
            case "custom": return customOptions
            case "adaptive": return trainOptions
            }
            return null
        }
    }

    Component { id: timeOptions; NumberOptions { settingKey: "timeOption"; presets: [15, 30, 60, 120] } }
    Component { id: wordOptions; NumberOptions { settingKey: "wordsOption"; presets: [10, 25, 50, 100] } }
    Component {
        id: quoteOptions
        ChoiceOptions { settingKey: "quoteLength"; choices: ["short", "medium", "long", "thicc", "favorite"] }
    }
    Component {
        id: codeOptions
        Row {
            spacing: 6
            Dropdown {
                objectName: "codeLanguage"
                width: 180
                value: AppStore.settings.codeLang
                options: AppStore.codeLanguages
                onChanged: (value) => AppStore.updateSettings({ codeLang: value })
            }
            ChoiceOptions { settingKey: "codeSize"; choices: ["short", "medium", "long"] }
        }
    }
    Component {
        id: customOptions
        TopBarButton {
            objectName: "editCustomText"
            text: "edit text\u2026"
            onClicked: group.openCustomText()
        }
    }
    Component {
        id: trainOptions
        Row {
            spacing: 8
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
                text: "pick keys\u2026"
                visible: false  // the key analysis screen is where keys are picked
                onClicked: AppStore.setScreen("analysis")
            }
        }
    }
}
