// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quillow --export FILE and --import FILE: done by the window running on the same data folder
// when there is one, else here without a window; one result line either way.
#include <QByteArray>
#include <QObject>
#include <functional>

namespace quillow {

class CoreServices;
struct CommandLine;

// Whether the command line asks for an export or an import.
bool wantsTransfer(const CommandLine& options);
// Runs the export or import of `options` (a QCoreApplication exists), printing its line: on
// standard output when it worked, on standard error when not. The exit code: 0 or 1.
int runTransferCommand(const CommandLine& options);
// Answers a request handed over by another start ("export\t<path>" or "import\t<path>") with
// `core`: `reply` gets "0\t<line>" or "1\t<line>". False when `request` is no transfer.
bool answerTransfer(CoreServices& core, const QByteArray& request, QObject* receiver,
                    std::function<void(const QByteArray&)> reply);

}  // namespace quillow
