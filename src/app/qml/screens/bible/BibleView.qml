// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// The Bible section: the lab's shell with the corpus over the open tab (type, metrics or browse).
LabView {
    id: view
    objectName: "bibleView"
    tabsName: "bibleTabs"
    current: theLab.tab
    corpus: theLab.corpus
    onChosen: tab => theLab.setTab(tab)

    BibleLab { id: theLab; objectName: "bibleLab" }
    LabRun { id: theFigures; objectName: "bibleFigures" }
    BibleHistory { id: theHistory; objectName: "bibleHistory" }

    typeTab: Component { BibleTypeTab { lab: theLab; figures: theFigures; history: theHistory; paneHeight: view.areaHeight - view.tabsHeight } }
    metricsTab: Component { BibleMetricsTab { lab: theLab; figures: theFigures; history: theHistory; narrow: view.narrow } }
    browseTab: Component { BibleBrowseTab { lab: theLab } }
}
