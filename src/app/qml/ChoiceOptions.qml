import QtQuick
import Quillow

// One button per value of a text setting.
Item {
    id: options
    property string settingKey: ""
    property var choices: []
    readonly property string current: AppStore.settings[settingKey]
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Indicator { id: indicator }

    Row {
        id: row
        spacing: 2
        Repeater {
            model: options.choices
            TopBarButton {
                required property string modelData
                objectName: options.settingKey + "-" + modelData
                text: modelData
                active: options.current === modelData
                onActiveChanged: if (active) indicator.target = this
                Component.onCompleted: if (active) indicator.target = this
                onClicked: { var p = {}; p[options.settingKey] = modelData; AppStore.updateSettings(p) }
            }
        }
    }
}
