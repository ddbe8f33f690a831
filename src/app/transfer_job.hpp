#pragma once
// An export or an import over one core, the window's or a windowless one's: the reading, writing
// and parsing run off the calling thread, and every run ends in one result line.
#include <QObject>
#include <QString>
#include <functional>

#include "formats/transfer_rules.hpp"

namespace quillow {

class CoreServices;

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
// favourites and best; `done` as above.
void runImport(CoreServices& core, const QString& path, QObject* receiver, TransferDone done);

}  // namespace quillow
