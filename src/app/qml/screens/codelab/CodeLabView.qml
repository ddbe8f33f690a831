// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The code lab: the lab's shell with the projects' corpus over the open tab (type, metrics or
// browse).
LabView {
    id: view
    objectName: "codeLabView"
    tabsName: "codeLabTabs"
    current: theLab.tab
    corpus: theLab.corpus
    onChosen: tab => theLab.setTab(tab)

    CodeLab { id: theLab; objectName: "codeLab" }
    LabRun { id: theFigures; objectName: "codeLabRun" }

    typeTab: Component { CodeLabTypeTab { lab: theLab; figures: theFigures; paneHeight: view.areaHeight - view.tabsHeight } }
    metricsTab: Component { CodeLabMetricsTab { lab: theLab; figures: theFigures; narrow: view.narrow } }
    browseTab: Component {
        CodeLabBrowseTab { lab: theLab; listHeight: Math.max(220, view.areaHeight - view.tabsHeight - 64) }
    }
}
