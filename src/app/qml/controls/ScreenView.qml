// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The root of every screen's view (the screen table names the file). The screen area reads
// `fromTop` (false: the view is centred in the area; true: it starts at the top, as screens with a
// header do) and sets `areaHeight` (for a view that fills the area with a list of its own).
Column {
    property bool fromTop: false
    property real areaHeight: 600
    // The window's width, which the views' breakpoints compare with the widths Style names; the
    // window's first width until the view is in a window.
    readonly property real windowWidth: Window.width > 0 ? Window.width : 1180
}
