// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The one line under the figures: the verdict of a finished run (with the best-score part),
// the paused notice, or the hint. It is always as tall as a one-line box, so what lies under it
// stays put when the hint gives way to the paused notice or the verdict.
Item {
    id: line
    property int kind: PracticeOverview.HintLine
    property string text: ""
    property string best: ""
    property bool passed: false
    // A button at the line's right end (the verdict's "next lesson").
    default property alias trailing: trail.data
    readonly property bool boxed: kind !== PracticeOverview.HintLine

    implicitHeight: Math.max(Math.ceil(boxMetrics.height) + 20, label.implicitHeight + (boxed ? 20 : 0), trail.height + 12)

    FontMetrics { id: boxMetrics; font.family: Style.monoFont; font.pixelSize: Style.fontBody }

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
        width: parent.width - (line.boxed ? 28 : 0) - (trail.width > 0 ? trail.width + 12 : 0)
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
    Row {
        id: trail
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
    }
}
