import QtQuick
import QtQuick.Shapes
import Quillow

// The built-in icons, drawn on a 24-unit grid in the current text colour.
Item {
    id: icon
    property string name: ""
    property int size: 16
    property color color: Theme.text

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    readonly property var paths: ({
        "settings": "M12 7.5 a4.5 4.5 0 1 1 0 9 a4.5 4.5 0 1 1 0 -9 M12 10 a2 2 0 1 1 0 4 a2 2 0 1 1 0 -4 "
                  + "M19.50 12.00 L22.50 12.00 M17.30 17.30 L19.42 19.42 M12.00 19.50 L12.00 22.50 "
                  + "M6.70 17.30 L4.58 19.42 M4.50 12.00 L1.50 12.00 M6.70 6.70 L4.58 4.58 "
                  + "M12.00 4.50 L12.00 1.50 M17.30 6.70 L19.42 4.58",
        "star": "M12.00 2.60 L14.53 9.12 L21.51 9.51 L16.09 13.93 L17.88 20.69 L12.00 16.90 L6.12 20.69 "
              + "L7.91 13.93 L2.49 9.51 L9.47 9.12 Z",
        "star-filled": "M12.00 2.60 L14.53 9.12 L21.51 9.51 L16.09 13.93 L17.88 20.69 L12.00 16.90 L6.12 20.69 "
                     + "L7.91 13.93 L2.49 9.51 L9.47 9.12 Z",
        "rotate-ccw": "M3 4 V9 H8 M3.6 9 A9 9 0 1 1 5.2 17.7",
        "keyboard": "M4 6 H20 A2 2 0 0 1 22 8 V16 A2 2 0 0 1 20 18 H4 A2 2 0 0 1 2 16 V8 A2 2 0 0 1 4 6 Z "
                  + "M6 10 H6.01 M10 10 H10.01 M14 10 H14.01 M18 10 H18.01 M8 14 H16",
        "chevron-left": "M15 18 L9 12 L15 6",
        "chevron-right": "M9 18 L15 12 L9 6",
        "chevron-down": "M6 9 L12 15 L18 9",
        "chevron-up": "M18 15 L12 9 L6 15",
        "x": "M18 6 L6 18 M6 6 L18 18",
        "play": "M7 4 L19 12 L7 20 Z",
        "pause": "M7 4 H9 A1 1 0 0 1 10 5 V19 A1 1 0 0 1 9 20 H7 A1 1 0 0 1 6 19 V5 A1 1 0 0 1 7 4 Z "
               + "M15 4 H17 A1 1 0 0 1 18 5 V19 A1 1 0 0 1 17 20 H15 A1 1 0 0 1 14 19 V5 A1 1 0 0 1 15 4 Z",
        "arrow-left": "M19 12 H5 M12 19 L5 12 L12 5",
        "arrow-right": "M5 12 H19 M12 5 L19 12 L12 19",
        "check": "M20 6 L9 17 L4 12",
        "target": "M22 12 A10 10 0 1 1 2 12 A10 10 0 1 1 22 12 M18 12 A6 6 0 1 1 6 12 A6 6 0 1 1 18 12 "
                + "M14 12 A2 2 0 1 1 10 12 A2 2 0 1 1 14 12",
        "plus": "M12 5 V19 M5 12 H19",
        "minus": "M5 12 H19",
        "folder": "M4 5 H9 L11 7 H20 A1 1 0 0 1 21 8 V18 A1 1 0 0 1 20 19 H4 A1 1 0 0 1 3 18 V6 A1 1 0 0 1 4 5 Z",
        "file": "M14 3 H6 A1 1 0 0 0 5 4 V20 A1 1 0 0 0 6 21 H18 A1 1 0 0 0 19 20 V8 Z M14 3 V8 H19"
    })
    readonly property bool filled: name === "star-filled" || name === "play" || name === "pause"

    Shape {
        visible: icon.paths[icon.name] !== undefined
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        ShapePath {
            strokeColor: icon.filled ? "transparent" : icon.color
            strokeWidth: icon.filled ? 0 : 2
            fillColor: icon.filled ? icon.color : "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: icon.paths[icon.name] || "" }
        }
    }
}
