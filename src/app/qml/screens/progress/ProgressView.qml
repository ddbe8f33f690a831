// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The stored tests by local calendar day: summary tiles with the streaks, the year of activity,
// a month calendar and the chosen day's figures, sources and sessions.
ScreenView {
    id: view
    objectName: "progressView"
    spacing: 20
    fromTop: true

    ProgressOverview { id: progressOverview; objectName: "progressOverview" }

    ScreenHeader {
        id: progressHeader
        width: view.width
        title: "progress"
    }

    EmptyScreenText {
        objectName: "progressEmpty"
        visible: progressOverview.count === 0
        width: view.width
        room: view.areaHeight - progressHeader.height - view.spacing
        text: "No sessions yet \u2014 finish a typing test and your daily progress will start filling in here."
    }

    // Built when the rows arrive, so everything comes in then.
    Loader {
        width: view.width
        active: progressOverview.count > 0
        sourceComponent: Column {
            spacing: 20

            ProgressSummary { width: parent.width; overview: progressOverview }

            ActivityCard { width: parent.width; overview: progressOverview }

            // The month beside the day's details, one above the other in a narrow window.
            Flow {
                id: cards
                readonly property bool stacked: view.windowWidth < Style.stackedCardsWindow
                width: parent.width
                spacing: 16
                MonthCard {
                    id: monthCard
                    overview: progressOverview
                    width: cards.stacked ? Math.min(cards.width, 360)
                                         : Math.max(280, Math.min(360, (cards.width - cards.spacing) * 0.32))
                }
                DayDetail {
                    overview: progressOverview
                    width: cards.stacked ? cards.width : cards.width - cards.spacing - monthCard.width
                    minHeight: cards.stacked ? 0 : monthCard.height
                }
            }
        }
    }
}
