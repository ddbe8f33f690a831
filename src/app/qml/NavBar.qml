import QtQuick
import Quillow

// The navigation pills with one tinted indicator that slides to the active entry.
Item {
    id: nav
    implicitWidth: pills.implicitWidth
    implicitHeight: pills.implicitHeight

    // Entries appear here as their screens exist.
    readonly property var entries: [
        { id: "typing", label: "type", screen: "typing" }
    ]
    property Item activeItem: null

    // Behind the pills and outside their row, so the row does not place it.
    Rectangle {
        id: indicator
        objectName: "navIndicator"
        visible: nav.activeItem !== null
        x: xSpring.value
        y: nav.activeItem ? nav.activeItem.y : 0
        width: wSpring.value
        height: nav.activeItem ? nav.activeItem.height : 0
        radius: Theme.radius
        color: Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.14)
        Spring { id: xSpring; to: nav.activeItem ? nav.activeItem.x : 0 }
        Spring { id: wSpring; to: nav.activeItem ? nav.activeItem.width : 0 }
    }

    Row {
        id: pills
        spacing: 4
        Repeater {
            model: nav.entries
            Pill {
                required property var modelData
                readonly property bool current: AppStore.screen === modelData.screen
                objectName: "nav-" + modelData.id
                text: modelData.label
                active: current
                Accessible.name: modelData.label
                onCurrentChanged: if (current) nav.activeItem = this
                Component.onCompleted: if (current) nav.activeItem = this
                onClicked: AppStore.setScreen(modelData.screen)
            }
        }
    }
}
