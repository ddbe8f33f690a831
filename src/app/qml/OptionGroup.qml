import QtQuick
import Quillow

// The options of one mode; a change of mode lets the old group leave before the new one enters.
Item {
    id: group
    property string mode: ""
    signal openCustomText()

    // The group on show: set once here, then only by the swap, after the old group has left.
    property string shownMode
    implicitWidth: loader.item ? loader.item.implicitWidth : 0
    implicitHeight: loader.item ? loader.item.implicitHeight : 0

    onModeChanged: if (mode !== shownMode) swap.restart()

    SequentialAnimation {
        id: swap
        ParallelAnimation {
            NumberAnimation { target: loader; property: "opacity"; to: 0; duration: Motion.fast; easing: Motion.easeOut }
            NumberAnimation { target: loader; property: "x"; to: -6; duration: Motion.fast; easing: Motion.easeOut }
        }
        ScriptAction { script: { group.shownMode = group.mode; loader.x = 6 } }
        ParallelAnimation {
            NumberAnimation { target: loader; property: "opacity"; to: 1; duration: Motion.fast; easing: Motion.easeOut }
            NumberAnimation { target: loader; property: "x"; to: 0; duration: Motion.fast; easing: Motion.easeOut }
        }
    }

    // The number groups of the default modes are part of the first window; the other groups are
    // named by file, so only the groups a person uses are ever loaded.
    Component {
        id: timeOptions
        NumberOptions { settingKey: "timeOption"; presets: [15, 30, 60, 120] }
    }
    Component {
        id: wordsOptions
        NumberOptions { settingKey: "wordsOption"; presets: [10, 25, 50, 100] }
    }
    Loader {
        id: loader
        onLoaded: if (item.openCustomText !== undefined) item.openCustomText.connect(group.openCustomText)
    }
    function show(mode) {
        switch (mode) {
        case "time": loader.sourceComponent = timeOptions; break
        case "words": loader.sourceComponent = wordsOptions; break
        case "quotes":
            loader.setSource("ChoiceOptions.qml", { settingKey: "quoteLength", choices: ["short", "medium", "long", "thicc", "favorite"] })
            break
        case "code": loader.setSource("CodeOptions.qml"); break
        case "custom": loader.setSource("CustomOptions.qml"); break
        case "adaptive": loader.setSource("TrainOptions.qml"); break
        default: loader.source = ""
        }
    }
    onShownModeChanged: show(shownMode)
    Component.onCompleted: shownMode = mode
}
