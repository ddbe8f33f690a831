// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's typing area: the content given (the text being typed and what goes with it), or the
// results screen in its place once the session is finished. Enter repeats the text and
// Ctrl+Enter starts it afresh, as on the typing screen.
Item {
    id: area
    default property alias content: typing.data
    readonly property bool finished: Store.status === SessionStatus.Finished
    // The height under the lab's tab bar.
    property real paneHeight: 0
    implicitHeight: finished ? (results.item ? results.item.implicitHeight : 0) : typing.implicitHeight

    Column {
        id: typing
        width: parent.width
        visible: !area.finished
    }
    Loader {
        id: results
        width: parent.width
        active: area.finished
        sourceComponent: ResultsScreen {}
    }
}
