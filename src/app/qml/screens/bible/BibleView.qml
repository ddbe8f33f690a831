import QtQuick
import Quillow

// The Bible section: the lab's shell with the corpus over the open tab (type, metrics or browse).
LabView {
    id: view
    objectName: "bibleView"
    tabsName: "bibleTabs"
    current: theLab.tab
    corpus: "66 books \u00b7 1,189 chapters \u00b7 KJV"
    onChosen: tab => theLab.setTab(tab)

    BibleLab { id: theLab; objectName: "bibleLab" }
    LabFigures { id: theFigures; objectName: "bibleFigures" }
    BibleHistory { id: theHistory; objectName: "bibleHistory" }

    typeTab: Component { BibleTypeTab { lab: theLab; figures: theFigures; history: theHistory } }
    metricsTab: Component { BibleMetricsTab { lab: theLab; figures: theFigures; history: theHistory; narrow: view.narrow } }
    browseTab: Component { BibleBrowseTab { lab: theLab } }
}
