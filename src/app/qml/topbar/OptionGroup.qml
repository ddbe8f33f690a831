// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The options of one mode; a change of mode lets the old group leave before the new one enters.
Item {
    id: group
    property int mode: TestMode.Unknown
    signal openCustomText()

    // The group on show: set once here, then only by the swap, after the old group has left.
    property int shownMode: TestMode.Unknown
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
        NumberOptions {
            name: "timeOption"
            presets: Settings.timePresets
            value: Settings.timeOption
            onChosen: (n) => Settings.timeOption = n
        }
    }
    Component {
        id: wordsOptions
        NumberOptions {
            name: "wordsOption"
            presets: Settings.wordsPresets
            value: Settings.wordsOption
            onChosen: (n) => Settings.wordsOption = n
        }
    }
    Loader {
        id: loader
        onLoaded: if (item.openCustomText !== undefined) item.openCustomText.connect(group.openCustomText)
    }
    function show(mode: int): void {
        switch (mode) {
        case TestMode.Time: loader.sourceComponent = timeOptions; break
        case TestMode.Words: loader.sourceComponent = wordsOptions; break
        case TestMode.Quotes: loader.setSource("QuoteOptions.qml"); break
        case TestMode.Code: loader.setSource("CodeOptions.qml"); break
        case TestMode.Custom: loader.setSource("CustomOptions.qml"); break
        case TestMode.Adaptive: loader.setSource("TrainOptions.qml"); break
        default: loader.source = ""
        }
    }
    onShownModeChanged: show(shownMode)
    Component.onCompleted: shownMode = mode
}
