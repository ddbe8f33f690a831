// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the data folder can hold what Quillow keeps, checked before anything is opened.
#include <QString>

namespace quillow {

// Why `dir` cannot hold the preferences and results (a sentence naming it), or empty when it
// can; a folder that does not exist yet is created.
QString dataFolderProblem(const QString& dir);

}  // namespace quillow
