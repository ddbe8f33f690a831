import QtQuick
import Quillow

// The Bible section: the tab bar over the open tab (type, metrics or browse).
Column {
    id: view
    objectName: "bibleView"
    readonly property bool fromTop: true
    readonly property bool narrow: (view.Window.width > 0 ? view.Window.width : 1180) <= 720
    spacing: 18

    BibleLab { id: theLab; objectName: "bibleLab" }
    LabRun { id: theFigures; objectName: "bibleFigures" }
    BibleHistory { id: theHistory; objectName: "bibleHistory" }

    LabTabBar {
        objectName: "bibleTabs"
        width: view.width
        current: theLab.tab
        corpus: theLab.corpus
        onChosen: tab => theLab.setTab(tab)
    }

    Loader {
        width: view.width
        sourceComponent: theLab.tab === "metrics" ? metricsTab : theLab.tab === "browse" ? browseTab : typeTab
    }

    Component { id: typeTab; BibleTypeTab { lab: theLab; figures: theFigures; history: theHistory } }
    Component { id: metricsTab; BibleMetricsTab { lab: theLab; figures: theFigures; history: theHistory; narrow: view.narrow } }
    Component { id: browseTab; BibleBrowseTab { lab: theLab } }
}
