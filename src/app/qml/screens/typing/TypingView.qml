// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Counter, text cells, caret and pace caret of the current session.
Column {
    id: view
    spacing: 0

    readonly property bool codeLab: surface.kind === TextKind.CodeLab
    readonly property bool idle: Store.status === SessionStatus.Idle
    // At most this many lines where the pane is short (0: as many as the text size shows).
    property int maxLines: 0
    readonly property int lineHeight: surface.lineHeight
    // The counter's row above the lines.
    readonly property real aboveLines: counter.height + counter.bottomGap
    // Carets are at most this high, centred on their line.
    readonly property real caretLimit: surface.fontPixelSize * 1.25

    Text {
        id: counter
        objectName: "counter"
        property int bottomGap: view.codeLab ? 4 : 10
        // Always takes its row, shown or not (a column skips an empty, zero-width text).
        width: view.width
        height: view.codeLab ? 16 : 26
        text: Store.counterText
        font.family: Style.monoFont
        font.pixelSize: view.codeLab ? Style.fontBody : Style.fontHeading
        color: Style.primary
        opacity: view.idle ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: Motion.reduced ? 0 : 180 } }
    }
    Item { width: 1; height: counter.bottomGap }

    Item {
        id: viewport
        objectName: "viewport"
        width: parent.width
        height: surface.viewportHeight
        clip: true

        TypingSurface {
            id: surface
            objectName: "typingSurface"
            maxLines: view.maxLines
            // The scroll thumb's gutter stays free, so the thumb never covers a character.
            width: parent.width - thumb.width - 2
            height: parent.height
            contentY: scroll.value
            Spring { id: scroll; to: surface.scrollTarget; preset: "snappy" }
        }

        CaretGlow {
            target: pace
            visible: Style.caretGlow > 0
        }

        // Placed as the caret is: centred on its line, as high as the caret.
        Rectangle {
            id: pace
            objectName: "paceCaret"
            x: surface.paceX
            y: surface.paceY - surface.contentY + (surface.lineHeight - height) / 2
            width: 3
            height: Math.min(surface.paceHeight, view.caretLimit)
            radius: 3
            color: Style.text
            opacity: surface.paceVisible ? 0.45 : 0
            Behavior on x { NumberAnimation { duration: Motion.reduced ? 0 : 130 } }
            Behavior on height { NumberAnimation { duration: Motion.reduced ? 0 : 100 } }
        }

        // Over the text the pointer is a text cursor.
        HoverHandler { cursorShape: Style.textCursor }

        // A thin thumb at the right edge while the text is longer than the area.
        Rectangle {
            id: thumb
            objectName: "typingScrollThumb"
            readonly property real contentHeight: surface.lineCount * surface.lineHeight
            visible: contentHeight > viewport.height + 0.5
            x: viewport.width - width
            y: visible ? Math.min(viewport.height - height, surface.contentY / contentHeight * viewport.height) : 0
            width: 8
            height: visible ? Math.max(24, viewport.height * viewport.height / contentHeight) : 0
            radius: 4
            color: Style.faint
        }

        FrameAnimation {
            running: Store.status === SessionStatus.Running && Settings.targetWpm > 0
            onTriggered: surface.updatePace()
            onRunningChanged: surface.updatePace()
        }

        CaretGlow {
            target: caret
            visible: Style.caretGlow > 0
        }

        Rectangle {
            id: caret
            objectName: "caret"
            readonly property bool smooth: Settings.smoothCaret && !Motion.reduced
            x: surface.caretX
            y: surface.caretY - surface.contentY + (surface.lineHeight - height) / 2
            width: Style.caretWidth
            height: Math.min(surface.caretHeight, view.caretLimit)
            radius: width / 2
            color: Style.primary
            Behavior on x { enabled: caret.smooth; NumberAnimation { duration: 140; easing: Motion.caretEase } }
            Behavior on y { enabled: caret.smooth; NumberAnimation { duration: 140; easing: Motion.caretEase } }
            Behavior on height { enabled: caret.smooth; NumberAnimation { duration: 120 } }

            // Blinks while idle: shown for half a second, hidden for the other half.
            property bool blinkOn: true
            opacity: !view.idle || blinkOn ? 1 : 0
            Timer {
                running: view.idle && !Motion.reduced && Motion.live
                interval: 500
                repeat: true
                onTriggered: caret.blinkOn = !caret.blinkOn
                onRunningChanged: caret.blinkOn = true
            }
        }
    }
}
