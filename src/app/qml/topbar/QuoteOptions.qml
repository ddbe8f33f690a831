// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quillow

// Quote tests: the length class, or the favourites.
ChoiceOptions {
    name: "quoteLength"
    choices: Settings.quoteLengths
    value: Settings.quoteLength
    onChosen: (choice) => Settings.quoteLength = choice
}
