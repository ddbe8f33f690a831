import QtQuick
import Quillow

// The code lab: the tab bar with the projects' corpus over the open tab (type, metrics or browse).
Column {
    id: view
    objectName: "codeLabView"
    readonly property bool fromTop: true
    readonly property bool narrow: (view.Window.width > 0 ? view.Window.width : 1180) <= 720
    // The screen area's height, which the project browser's own scrolling list fills.
    property real areaHeight: 600
    spacing: 18

    CodeLab { id: theLab; objectName: "codeLab" }
    LabRun { id: theFigures; objectName: "codeLabRun" }

    LabTabBar {
        id: tabs
        objectName: "codeLabTabs"
        width: view.width
        current: theLab.tab
        corpus: theLab.corpus
        onChosen: tab => theLab.setTab(tab)
    }

    Loader {
        width: view.width
        sourceComponent: theLab.tab === "metrics" ? metricsTab : theLab.tab === "browse" ? browseTab : typeTab
    }

    Component { id: typeTab; CodeTypeTab { lab: theLab; figures: theFigures } }
    Component { id: metricsTab; CodeMetricsTab { lab: theLab; figures: theFigures; narrow: view.narrow } }
    Component {
        id: browseTab
        ProjectBrowser { lab: theLab; listHeight: Math.max(220, view.areaHeight - tabs.height - view.spacing - 64) }
    }
}
