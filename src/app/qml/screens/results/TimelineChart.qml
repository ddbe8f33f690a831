// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The per-second chart of the finished test: axes, then the series revealed left to right
// whenever the chart is re-configured, then the playhead and the tooltip of the hovered second.
Item {
    id: chart
    property int personalBest: 0
    property real playheadMs: -1   // none when negative

    TimelineChartLayer {
        id: axes
        objectName: "chartAxes"
        anchors.fill: parent
        part: "axes"
        personalBest: chart.personalBest
    }

    // The series; revealed over 0.6 s when the inputs change.
    Item {
        id: wipe
        objectName: "chartSeries"
        width: parent.width * reveal
        height: parent.height
        clip: true
        property real reveal: 1
        TimelineChartLayer {
            id: series
            objectName: "chartSeriesLayer"
            width: chart.width
            height: chart.height
            part: "series"
            personalBest: chart.personalBest
            onReconfigured: if (!Motion.reduced) revealAnimation.restart()
        }
        NumberAnimation {
            id: revealAnimation
            target: wipe
            property: "reveal"
            from: 0
            to: 1
            duration: 600
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        id: playhead
        objectName: "playhead"
        readonly property real at: axes.sampleCount > 0 && chart.playheadMs >= 0 ? axes.playheadX(chart.playheadMs) : -1
        x: Math.max(0, at) - 1
        y: axes.plotTop
        width: 2
        height: axes.plotBottom - axes.plotTop
        color: Style.primary
        opacity: at >= 0 ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Motion.speed } }
    }

    HoverHandler { id: hover }
    Item {
        id: pointer
        readonly property int index: hover.hovered && axes.sampleCount > 0
                                     && hover.point.position.x >= axes.plotLeft - 8
                                     && hover.point.position.x <= axes.plotRight + 8
                                     ? axes.categoryAtX(hover.point.position.x) : -1
        readonly property var sample: index >= 0 ? axes.sample(index) : ({})
        visible: index >= 0
        x: index >= 0 ? axes.categoryXOf(index) : 0
        y: axes.plotTop
        height: Math.max(0, axes.plotBottom - axes.plotTop)
        Column {
            x: -0.5
            spacing: 4
            Repeater {
                model: Math.max(0, Math.ceil(pointer.height / 8))
                Rectangle { width: 1; height: 4; color: Style.dim }
            }
        }
        Rectangle {
            x: pointer.x + width + 14 > chart.width ? -width - 10 : 10
            y: 4
            width: tipText.implicitWidth + 16
            height: tipText.implicitHeight + 12
            radius: 6
            color: Style.bgElev
            border.color: Style.border
            Text {
                id: tipText
                x: 8
                y: 6
                text: pointer.index < 0 ? ""
                      : pointer.sample.second + "s\nwpm     " + pointer.sample.wpm
                        + "\nraw     " + pointer.sample.raw + "\nerrors  " + pointer.sample.errors
                font.family: Style.monoFont
                font.pixelSize: Style.fontSmall
                color: Style.text
                lineHeight: 1.2
            }
        }
    }
}
