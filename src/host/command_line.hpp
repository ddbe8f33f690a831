// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks for: help, the version, another data folder, an export or import
// without a window, or a picture of the window once it is up.
#include <QString>
#include <QStringList>
#include <optional>

namespace quillow {

struct CommandLine {
  // Set when the program ends here: 0 after --help or --version (their text goes to standard
  // output), 2 for a command line it cannot use (the error goes to standard error).
  std::optional<int> exitCode;
  QString message;
  QString dataDir;     // absolute; empty for the default folder
  QString screenshot;  // where to save a picture of the window before quitting; empty to run
  QString exportFile;  // absolute; set to export to it without opening a window
  QString importFile;  // absolute; set to import it without opening a window
  bool launched = false;  // started from the launcher entry: a refusal is shown in a dialog too
};

// The per-user data folder: QUILLOW_DATA_DIR when set, else the application's folder in the user's
// data location (~/.local/share/org.quillow.Quillow).
QString defaultDataDirectory();

// Reads `arguments`, the program's path first. Needs no application object and no display, and
// touches no file; the options QGuiApplication takes itself (-platform and the like) are let
// through for it.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace quillow
