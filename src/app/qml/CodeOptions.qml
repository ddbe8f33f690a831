import QtQuick
import Quillow

// Code tests: the language and the size.
Row {
    spacing: 6
    Dropdown {
        objectName: "codeLanguage"
        width: 180
        value: AppStore.settings.codeLang
        options: AppStore.codeLanguages
        onChanged: (value) => AppStore.updateSettings({ codeLang: value })
    }
    ChoiceOptions { settingKey: "codeSize"; choices: ["short", "medium", "long"] }
}
