import QtQuick
import Quillow

// Mode, modifiers and the options of the current mode.
Item {
    id: bar
    signal openCustomText()
    // The widest the bar may grow; past it the groups wrap onto more rows.
    property real maxWidth: 2000

    readonly property string mode: AppStore.mode
    readonly property var s: AppStore.settings
    readonly property bool showModifiers: mode === "time" || mode === "words" || mode === "adaptive"
    readonly property bool soft: Theme.layoutId === "soft"
    readonly property bool minimal: Theme.layoutId === "minimal"
    readonly property bool editorial: Theme.layoutId === "editorial"
    readonly property bool terminal: Theme.layoutId === "terminal"

    implicitWidth: flow.width + 24
    implicitHeight: flow.implicitHeight + 16 + (editorial ? 12 : 0)

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.bottomMargin: bar.editorial ? 12 : 0
        radius: bar.editorial ? 0 : Theme.radius
        color: bar.minimal || bar.editorial ? "transparent"
             : bar.soft ? Qt.rgba(Theme.bgElev.r, Theme.bgElev.g, Theme.bgElev.b, 0.88) : Theme.bgElev
        border.width: bar.soft || bar.terminal ? 1 : 0
        border.color: bar.terminal ? Theme.primary
                    : Qt.tint(Theme.border, Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.14))
        Rectangle {
            visible: bar.editorial
            anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
            height: 1
            color: Theme.faint
        }
    }

    Flow {
        id: flow
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.editorial ? -6 : 0
        // Everything on one row when it fits.
        readonly property real oneRowWidth: (modifiers.visible ? modifiers.implicitWidth + 17 + 2 * spacing : 0)
                                            + modeGroup.implicitWidth + 17 + options.implicitWidth + 2 * spacing
        width: Math.min(oneRowWidth, bar.maxWidth - 24)
        spacing: 6

        Row {
            id: modifiers
            visible: bar.showModifiers
            spacing: 2
            Repeater {
                model: [
                    { key: "punctuation", symbol: "@", label: "punctuation" },
                    { key: "numbers", symbol: "#", label: "numbers" },
                    { key: "capitals", symbol: "Aa", label: "capitals" }
                ]
                TopBarButton {
                    required property var modelData
                    objectName: "modifier-" + modelData.key
                    symbol: modelData.symbol
                    text: modelData.label
                    tooltip: modelData.label
                    active: bar.s.modifiers[modelData.key] === true
                    onClicked: {
                        var flag = {}
                        flag[modelData.key] = !active
                        AppStore.updateSettings({ modifiers: flag })
                    }
                }
            }
        }
        Separator { visible: bar.showModifiers }

        Item {
            id: modeGroup
            implicitWidth: modes.implicitWidth
            width: implicitWidth
            height: implicitHeight
            implicitHeight: modes.implicitHeight
            Indicator { id: modeIndicator }
            Row {
                id: modes
                spacing: 2
                Repeater {
                    model: [
                        { mode: "time", label: "time" }, { mode: "words", label: "words" },
                        { mode: "quotes", label: "quote" }, { mode: "code", label: "code" },
                        { mode: "custom", label: "custom" }, { mode: "adaptive", label: "train" }
                    ]
                    TopBarButton {
                        required property var modelData
                        objectName: "mode-" + modelData.mode
                        text: modelData.label
                        active: bar.mode === modelData.mode
                        onActiveChanged: if (active) modeIndicator.target = this
                        Component.onCompleted: if (active) modeIndicator.target = this
                        onClicked: AppStore.updateSettings({ mode: modelData.mode })
                    }
                }
            }
        }

        Separator {}

        OptionGroup {
            id: options
            mode: bar.mode
            onOpenCustomText: bar.openCustomText()
        }
    }
}
