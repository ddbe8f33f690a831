// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The current screen; a change of kind plays the leave-then-enter transition.
Item {
    id: area
    clip: true

    readonly property int current: Store.shownScreen
    // The screen on show: set once here, then only by the transition, after the old screen has
    // left (a binding would swap the screens at once, inside the key press that changed them).
    property int shown: ScreenId.Typing
    property url shownView
    // A screen shown again is built afresh (its view reads its data when created).
    function showCurrent(): void {
        shown = current
        shownView = ""
        shownView = Store.screenView
    }
    Component.onCompleted: showCurrent()

    // Also when the screen on show is chosen again while it is leaving.
    onCurrentChanged: if (current !== shown || transition.running) transition.restart()

    SequentialAnimation {
        id: transition
        ParallelAnimation {
            NumberAnimation { target: content; property: "opacity"; to: 0; duration: Motion.screenLeave; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "shift"; to: -6; duration: Motion.screenLeave; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "scale"; to: 0.995; duration: Motion.screenLeave; easing: Motion.easeOut }
        }
        ScriptAction { script: { area.showCurrent(); content.shift = 8 } }
        ParallelAnimation {
            NumberAnimation { target: content; property: "opacity"; to: 1; duration: Motion.screenEnter; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "shift"; to: 0; duration: Motion.screenEnter; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "scale"; to: 1; duration: Motion.screenEnter; easing: Motion.easeOut }
        }
    }

    Flickable {
        id: scroller
        objectName: "screenScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, content.height)
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height

        Item {
            id: content
            property real shift: 0
            width: scroller.width - 10  // room for a scroll bar
            readonly property ScreenView screen: (area.shown === ScreenId.Typing ? typingLoader.item : viewLoader.item) as ScreenView
            height: screen ? screen.implicitHeight : 0
            // Centred, unless the view starts at the top (`fromTop`: screens with a header).
            readonly property bool fromTop: screen !== null && screen.fromTop
            y: (fromTop ? 0 : Math.max(0, (scroller.height - height) / 2)) + shift

            // The typing screen is part of the first window; every other screen's view is named
            // by the screen table, so its types load when it is first shown.
            Loader {
                id: typingLoader
                width: parent.width
                active: area.shown === ScreenId.Typing
                sourceComponent: TypingScreen {}
            }
            Loader {
                id: viewLoader
                width: parent.width
                active: area.shown !== ScreenId.Typing
                source: active ? area.shownView : ""
            }
            // Every view is told how high the area is (a view that scrolls a list of its own fills it).
            Binding {
                target: content.screen
                property: "areaHeight"
                value: scroller.height
                when: content.screen !== null
            }
        }
    }

    // The scroll bar: a faint thumb in the 10 px kept free at the right.
    ScrollThumb { objectName: "screenScrollThumb"; flickable: scroller }
}
