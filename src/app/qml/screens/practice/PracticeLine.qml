// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The one line under the figures: the verdict of a finished run (with the best-score part),
// the paused notice, or the hint.
Item {
    id: line
    property int kind: PracticeOverview.HintLine
    property string text: ""
    property string best: ""
    property bool passed: false
    readonly property bool boxed: kind !== PracticeOverview.HintLine

    implicitHeight: boxed ? label.implicitHeight + 20 : label.implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: line.boxed
        radius: Style.radius
        color: Style.bgElev
        border.width: 1
        border.color: line.kind === PracticeOverview.PausedLine || line.passed ? Style.primary : Style.border
    }
    Text {
        id: label
        objectName: "practiceLineText"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - (line.boxed ? 28 : 0)
        x: line.boxed ? 14 : 0
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        horizontalAlignment: line.kind === PracticeOverview.VerdictLine ? Text.AlignLeft : Text.AlignHCenter
        // The best-score part of a verdict is drawn in the primary colour.
        text: line.best === "" ? line.plain(line.text)
                               : line.plain(line.text) + "  <font color=\"" + Style.primary + "\">"
                                 + line.plain(line.best) + "</font>"
        font.family: line.kind === PracticeOverview.HintLine ? Style.uiFont : Style.monoFont
        font.pixelSize: line.kind === PracticeOverview.HintLine ? Style.fontSmall : Style.fontBody
        color: line.kind === PracticeOverview.HintLine ? Style.faint
             : line.kind === PracticeOverview.PausedLine ? Style.primary
             : line.passed ? Style.text : Style.dim
    }
    function plain(s: string): string {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
