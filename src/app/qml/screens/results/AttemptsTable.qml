// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Every attempt on the current text, newest first, under a fixed header row.
Column {
    id: attemptsTable
    property AttemptsModel attempts: null
    spacing: 0

    SectionLabel {
        objectName: "attemptsTitle"
        text: "this text \u00b7 " + (attemptsTable.attempts ? attemptsTable.attempts.count : 0) + " attempts"
    }
    ResultTable {
        width: attemptsTable.width
        model: attemptsTable.attempts
        list.objectName: "attemptsList"
    }
}
