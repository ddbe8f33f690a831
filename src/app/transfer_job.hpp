// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An export or an import over one core, the window's or a windowless one's: the reading, writing
// and parsing run off the calling thread, and every run ends in one result line. An import
// streams: the file is read in one pass and its tests stored in parts inside one transaction that
// is kept only once the whole file has been read and checked.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "formats/transfer_rules.hpp"

namespace quillow {

class CoreServices;
struct ImportRun;

struct TransferOutcome {
  QString line;  // what came of it, for the person: done with the path, or the reason it failed
  bool failed = false;
  int added = 0;  // tests an import added
};
using TransferDone = std::function<void(const TransferOutcome&)>;

// Writes everything `core` keeps to `path` (its ending already that of `form`); `done` runs on the
// application's thread unless `receiver` is gone by then.
void runExport(CoreServices& core, const QString& path, ExportForm form, QObject* receiver, TransferDone done);

// Adds the tests of the JSON export at `path` not stored yet, and merges its key statistics,
// favourites and best; `done` as above, `progress` (how much of the file is read, 0..1) too. One
// import at a time per core: another asked for meanwhile fails at once. A receiver that goes away
// while its import runs abandons it first.
std::shared_ptr<ImportRun> runImport(CoreServices& core, const QString& path, QObject* receiver, TransferDone done,
                                     std::function<void(double)> progress = {});
// Ends the import with nothing changed; `done` says it was cancelled.
void cancelImport(const std::shared_ptr<ImportRun>& run);
// Cancels the import and drops what it stored, without an answer.
void abandonImport(const std::shared_ptr<ImportRun>& run);

}  // namespace quillow
