// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Code tests: the language and the size.
Row {
    spacing: 6
    Dropdown {
        objectName: "codeLanguage"
        width: 180
        value: Settings.codeLang
        options: Settings.codeLanguages
        onChanged: (value) => Settings.codeLang = value
    }
    ChoiceOptions {
        name: "codeSize"
        choices: Settings.codeSizes
        value: Settings.codeSize
        onChosen: (choice) => Settings.codeSize = choice
    }
}
