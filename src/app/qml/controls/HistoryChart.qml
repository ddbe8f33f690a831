// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Speed over tests in a 170 px panel: the line draws itself in over 0.5 s when the data change;
// hovering shows the nearest result's speed, accuracy and source.
Item {
    id: chart
    property speedSeries series
    implicitHeight: 170

    Panel { anchors.fill: parent }

    SpeedChartPlot {
        id: plot
        objectName: "speedChartPlot"
        anchors.fill: parent
        anchors.margins: 12
        series: chart.series
        onSeriesChanged: if (!Motion.reduced) revealAnimation.restart()
        HoverHandler { id: hover }
    }
    NumberAnimation {
        id: revealAnimation
        target: plot
        property: "reveal"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutCubic
    }

    Item {
        id: pointer
        objectName: "speedChartPointer"
        parent: plot
        readonly property int index: hover.hovered && plot.count > 0
                                     && hover.point.position.x >= plot.plotLeft - 8
                                     && hover.point.position.x <= plot.plotRight + 8
                                     ? plot.indexAt(hover.point.position.x) : -1
        readonly property point at: plot.pointAt(index)
        visible: index >= 0
        x: at.x
        y: at.y

        Rectangle {
            x: -5
            y: -5
            width: 10
            height: 10
            radius: 5
            color: Style.bgElev
            border.width: 2
            border.color: Style.primary
        }
        Rectangle {
            objectName: "speedChartTip"
            // Beside the point, on whichever side has room, and inside the plot vertically.
            x: pointer.x + width + 16 > plot.width ? -width - 12 : 12
            y: Math.max(-pointer.y, Math.min(plot.height - pointer.y - height, -height / 2))
            width: tipText.implicitWidth + 16
            height: tipText.implicitHeight + 12
            radius: 6
            color: Style.bgElev
            border.color: Style.border
            Text {
                id: tipText
                x: 8
                y: 6
                text: plot.tipAt(pointer.index)
                font.family: Style.monoFont
                font.pixelSize: Style.fontSmall
                color: Style.text
                lineHeight: 1.2
            }
        }
    }
}
