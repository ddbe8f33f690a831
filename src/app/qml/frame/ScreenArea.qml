// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The current screen; a change of kind plays the leave-then-enter transition. The view coming in
// is built out of sight while the one on show leaves, a little in every frame, so that no frame
// waits for a whole view; it shows once the leave is over and it is complete.
Item {
    id: area
    clip: true

    readonly property int current: Store.shownScreen
    // The screen on show: set once here, then only by the transition, after the old screen has
    // left (a binding would swap the screens at once, inside the key press that changed them).
    property int shown: ScreenId.Typing
    // The screen whose view is being built (the one on show when no change is under way).
    property int coming: ScreenId.Typing
    // Views other than typing alternate between two slots: the one on show and the one coming in.
    property bool frontIsA: true
    readonly property Loader frontSlot: frontIsA ? slotA : slotB
    readonly property Loader backSlot: frontIsA ? slotB : slotA
    // The first screen is built with the window; later ones a little in every frame.
    property bool started: false
    // A change is under way: the view coming in is being built or waits for the leave to end.
    property bool changing: false
    // The leave is over and the screen waits for the view coming in.
    property bool hasLeft: false

    Binding { target: Motion; property: "screenBuilding"; value: area.changing }

    function comingReady(): bool {
        return (coming === ScreenId.Typing ? typingLoader : backSlot).status !== Loader.Loading
    }
    // Starts building the current screen's view. A screen shown again is built afresh (its view
    // reads its data when created); the typing screen stays as it is.
    function prepare(): void {
        coming = current
        backSlot.source = ""
        if (coming !== ScreenId.Typing) backSlot.source = Store.screenView
    }
    function swapWhenReady(): void {
        if (!hasLeft || !comingReady()) return
        hasLeft = false
        if (coming !== ScreenId.Typing) {
            frontIsA = !frontIsA
            backSlot.source = ""  // the view that left
        } else if (shown !== ScreenId.Typing) {
            frontSlot.source = ""
        }
        shown = coming
        changing = false
        content.shift = 8
        enter.restart()
    }
    Component.onCompleted: {
        prepare()
        if (coming !== ScreenId.Typing) frontIsA = !frontIsA
        shown = coming
        started = true
    }

    // Also when the screen on show is chosen again while it is leaving.
    onCurrentChanged: {
        enter.stop()
        hasLeft = false
        changing = true
        prepare()
        leave.restart()
    }

    SequentialAnimation {
        id: leave
        ParallelAnimation {
            NumberAnimation { target: content; property: "opacity"; to: 0; duration: Motion.screenLeave; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "shift"; to: -6; duration: Motion.screenLeave; easing: Motion.easeOut }
            NumberAnimation { target: content; property: "scale"; to: 0.995; duration: Motion.screenLeave; easing: Motion.easeOut }
        }
        ScriptAction { script: { area.hasLeft = true; area.swapWhenReady() } }
    }
    ParallelAnimation {
        id: enter
        NumberAnimation { target: content; property: "opacity"; to: 1; duration: Motion.screenEnter; easing: Motion.easeOut }
        NumberAnimation { target: content; property: "shift"; to: 0; duration: Motion.screenEnter; easing: Motion.easeOut }
        NumberAnimation { target: content; property: "scale"; to: 1; duration: Motion.screenEnter; easing: Motion.easeOut }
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
            readonly property ScreenView screen: (area.shown === ScreenId.Typing ? typingLoader.item : area.frontSlot.item) as ScreenView
            height: screen ? screen.implicitHeight : 0
            // Centred, unless the view starts at the top (`fromTop`: screens with a header).
            readonly property bool fromTop: screen !== null && screen.fromTop
            y: (fromTop ? 0 : Math.max(0, (scroller.height - height) / 2)) + shift

            // The typing screen is part of the first window; every other screen's view is named
            // by the screen table, so its types load when it is first shown.
            Loader {
                id: typingLoader
                width: parent.width
                active: area.shown === ScreenId.Typing || area.coming === ScreenId.Typing
                visible: area.shown === ScreenId.Typing
                asynchronous: area.started
                sourceComponent: TypingScreen {}
                onStatusChanged: area.swapWhenReady()
            }
            Loader {
                id: slotA
                width: parent.width
                visible: area.shown !== ScreenId.Typing && area.frontIsA
                asynchronous: area.started
                onStatusChanged: area.swapWhenReady()
            }
            Loader {
                id: slotB
                width: parent.width
                visible: area.shown !== ScreenId.Typing && !area.frontIsA
                asynchronous: area.started
                onStatusChanged: area.swapWhenReady()
            }
            // Every view, also one coming in, is told how high the area is (a view that scrolls a
            // list of its own fills it).
            Binding { target: typingLoader.item; property: "areaHeight"; value: scroller.height; when: typingLoader.item !== null }
            Binding { target: slotA.item; property: "areaHeight"; value: scroller.height; when: slotA.item !== null }
            Binding { target: slotB.item; property: "areaHeight"; value: scroller.height; when: slotB.item !== null }
        }
    }

    // The scroll bar: a faint thumb in the 10 px kept free at the right.
    ScrollThumb { objectName: "screenScrollThumb"; flickable: scroller }
}
