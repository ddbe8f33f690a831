// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// One button per offered value of a text setting.
Item {
    id: options
    property string name: ""  // names the buttons: name + "-" + value
    property var choices: []
    property string value: ""
    signal chosen(string choice)
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Indicator { id: indicator }

    Row {
        id: row
        spacing: 2
        Repeater {
            model: options.choices
            TopBarButton {
                id: button
                required property string modelData
                objectName: options.name + "-" + modelData
                text: modelData
                active: options.value === modelData
                onActiveChanged: if (active) indicator.target = button
                Component.onCompleted: if (active) indicator.target = button
                onClicked: options.chosen(modelData)
            }
        }
    }
}
