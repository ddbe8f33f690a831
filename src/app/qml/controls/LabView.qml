// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// A lab's shell: the tab bar with the corpus caption over the open tab's content. The lab's view
// gives its tab, caption and the three contents; choosing a tab is reported by `chosen`.
ScreenView {
    id: view
    fromTop: true
    readonly property bool narrow: view.windowWidth <= Style.narrowWindow
    property int current: LabTab.Type
    property string corpus: ""
    property string tabsName: ""
    property Component typeTab
    property Component metricsTab
    property Component browseTab
    // The tab bar's height and the gap under it, which a tab filling the area leaves free.
    readonly property real tabsHeight: tabs.height + view.spacing
    signal chosen(int tab)
    spacing: 18

    LabTabBar {
        id: tabs
        objectName: view.tabsName
        width: view.width
        current: view.current
        corpus: view.corpus
        onChosen: tab => view.chosen(tab)
    }

    Loader {
        width: view.width
        sourceComponent: view.current === LabTab.Metrics ? view.metricsTab : view.current === LabTab.Browse ? view.browseTab : view.typeTab
    }
}
