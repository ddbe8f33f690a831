import QtQuick
import QtQuick.Layouts
import Quillow

// The one top-level view: glow, header, top bar, screen area, footer and dialogs.
Item {
    id: frame

    property bool settingsOpen: false
    property bool customOpen: false

    // Holds the focus outside text fields so that composed characters reach the session.
    InputSink {
        id: sink
        anchors.fill: parent
        focus: true
    }

    BackgroundGrid {
        anchors.fill: parent
        visible: Theme.layoutId === "terminal"
    }

    AmbientGlow {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        visible: AppStore.hydrated
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 22
        anchors.bottomMargin: 28
        width: Math.min(1600, frame.width * 0.96) - 56
        spacing: 18

        Header {
            Layout.fillWidth: true
        }

        TopBar {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            visible: AppStore.screen === "typing" && AppStore.status !== "finished"
            onOpenCustomText: frame.customOpen = true
        }

        ScreenArea {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Footer {
            Layout.fillWidth: true
            onOpenSettings: frame.settingsOpen = true
        }
    }

    SettingsDialog {
        anchors.fill: parent
        open: frame.settingsOpen
        onCloseRequested: frame.settingsOpen = false
    }

    // Clicks on empty space give the focus back to the session.
    TapHandler {
        onTapped: sink.forceActiveFocus()
    }
}
