// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The one top-level view: glow, header, top bar, screen area, footer and dialogs.
Item {
    id: frame
    objectName: "appFrame"

    property bool settingsOpen: false
    property bool customOpen: false
    // What lies behind an open dialog is shown as a still capture: nothing there moves.
    Binding { target: Motion; property: "covered"; value: frame.settingsOpen || frame.customOpen }

    // Holds the focus outside text fields so that composed characters reach the session.
    InputSink {
        id: sink
        anchors.fill: parent
        focus: true
    }

    // Everything the dialogs cover.
    Item {
        id: scene
        anchors.fill: parent

        // Views that are not on the first screen are named by file, so their types are only loaded
        // when they are first shown.
        Loader {
            anchors.fill: parent
            active: Style.backgroundGrid
            source: "../decor/BackgroundGrid.qml"
        }

        // Decorative: built off the first frames.
        Loader {
            anchors.fill: parent
            asynchronous: true
            active: Store.hydrated
            source: "../decor/AmbientGlow.qml"
        }

        // Header, top bar, screen area and footer in one column; the screen area takes what is left.
        Item {
            id: column
            visible: Store.hydrated
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 22
            anchors.bottomMargin: 28
            width: Math.min(1600, frame.width * 0.96) - 56
            readonly property int gap: 18

            Header {
                id: header
                width: parent.width
            }

            TopBar {
                id: topBar
                anchors.top: header.bottom
                anchors.topMargin: visible ? column.gap : 0
                anchors.horizontalCenter: parent.horizontalCenter
                maxWidth: column.width
                width: implicitWidth
                height: visible ? implicitHeight : 0
                visible: Store.shownScreen === ScreenId.Typing
                onOpenCustomText: frame.customOpen = true
            }

            ScreenArea {
                anchors.top: topBar.bottom
                anchors.topMargin: column.gap
                anchors.bottom: footer.top
                anchors.bottomMargin: column.gap
                width: parent.width
            }

            Footer {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                onOpenSettings: frame.settingsOpen = true
            }
        }
    }

    // Dialogs: built the first time they open.
    DialogLoader {
        source: "../dialogs/CustomTextDialog.qml"
        behind: scene
        open: frame.customOpen
        onCloseRequested: {
            frame.customOpen = false
            sink.forceActiveFocus()
        }
    }
    DialogLoader {
        source: "../dialogs/SettingsDialog.qml"
        behind: scene
        open: frame.settingsOpen
        onCloseRequested: {
            frame.settingsOpen = false
            sink.forceActiveFocus()
        }
    }

    // Clicks on empty space give the focus back to the session.
    TapHandler {
        enabled: !frame.customOpen && !frame.settingsOpen
        onTapped: sink.forceActiveFocus()
    }
}
