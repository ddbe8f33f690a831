// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/data_transfer.hpp"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "transfer_job.hpp"

namespace quillow {

namespace {

// The folder of the last export or import in this run.
QString& lastFolder() {
  // Runs exports and imports for QML, one at a time per object. A chosen URL becomes a local path,
  // start marks the object busy, the transfer job does the work, and its outcome comes back
  // through finish. An export that would replace files stops first, with their names in
  // replacing_, until confirmExport or cancel. The folder below is static, so all DataTransfer
  // objects share it until the program ends.
  static QString folder;
  return folder;
}

}  // namespace

DataTransfer::DataTransfer(QObject* parent) : QObject(parent) {}

void DataTransfer::classBegin() {
  if (StoreFacade* store = facadesOf(this).store) core_ = &store->services();
}

QUrl DataTransfer::startFolder() const {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The first of these that still exists is used, since the last folder may have been removed
  // meanwhile; the root is the last resort.
  for (const QString& folder : {lastFolder(), documents, QDir::homePath()})
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return QUrl::fromLocalFile(folder);
  return QUrl::fromLocalFile(QDir::rootPath());
}

QString DataTransfer::suggestedName(bool csv) const {
  const qint64 now = core_ ? core_->wallMs() : QDateTime::currentMSecsSinceEpoch();
  return QStringLiteral("quillow-%1.%2")
      .arg(QDateTime::fromMSecsSinceEpoch(now).date().toString(Qt::ISODate), csv ? "csv" : "json");
}

QString DataTransfer::localPathOf(const QUrl& file, const QUrl& folder) {
  QString path;
  if (file.isLocalFile()) path = file.toLocalFile();
  else if (file.scheme().isEmpty()) path = file.path();
  else return {};
  if (path.isEmpty()) return {};
  // Has to precede the relative test: "~/a.json" counts as relative and would otherwise end up
  // below the chosen folder.
  if (path.startsWith(QLatin1String("~/"))) path = QDir::home().filePath(path.mid(2));
  if (QDir::isRelativePath(path)) {
    const QString base = folder.isLocalFile() ? folder.toLocalFile() : folder.path();
    // "a.json" with the folder "/data" becomes "/data/a.json"; without a folder it goes to the
    // home directory.
    path = QDir(base.isEmpty() ? QDir::homePath() : base).filePath(path);
  }
  return QDir::cleanPath(path);
}

void DataTransfer::start(const QString& activity) {
  busy_ = true;
  failed_ = false;
  message_ = activity;
  replacing_.clear();
  emit stateChanged();
}

void DataTransfer::finish(const QString& message, bool failed) {
  busy_ = false;
  failed_ = failed;
  message_ = message;
  replacing_.clear();
  emit stateChanged();
}

void DataTransfer::remember(const QString& path) { lastFolder() = QFileInfo(path).absolutePath(); }

void DataTransfer::exportTo(const QUrl& file, const QUrl& folder, bool csv) {
  exportToPath(localPathOf(file, folder), csv);
}

void DataTransfer::exportToPath(const QString& given, bool csv) {
  if (!core_ || busy_) return;
  const ExportForm form = csv ? ExportForm::Csv : ExportForm::Json;
  // The ending is settled before the existence check, so the check looks at the names that would
  // really be written.
  const QString path = QString::fromStdString(withEnding(given.toStdString(), form));
  if (path.isEmpty()) return finish(QStringLiteral("nothing was exported: choose a file to export to"), true);
  // Kept because confirmExport takes no arguments and may come much later.
  pendingPath_ = path;
  pendingCsv_ = csv;
  QStringList existing;
  for (const std::string& f : exportedFiles(path.toStdString(), form)) {
    const QFileInfo info(QString::fromStdString(f));
    if (info.exists()) existing.append(info.fileName());
  }
  if (existing.isEmpty()) return exportNow();
  // A non-empty replacing_ is the open question. busy_ stays false meanwhile, so both
  // confirmExport and cancel can answer it.
  replacing_ = existing;
  message_.clear();
  failed_ = false;
  emit stateChanged();
}

void DataTransfer::confirmExport() {
  if (replacing_.isEmpty() || busy_) return;
  exportNow();
}

void DataTransfer::exportNow() {
  // Empties replacing_ and sets busy_, so a second confirmation finds nothing to confirm.
  start(QStringLiteral("exporting\u2026"));
  remember(pendingPath_);
  runExport(*core_, pendingPath_, pendingCsv_ ? ExportForm::Csv : ExportForm::Json, this,
            [this](const TransferOutcome& outcome) { finish(outcome.line, outcome.failed); });
}

void DataTransfer::cancel(bool import) {
  // Covers only what hasn't started, such as the question about replacing files; a running import
  // is ended by cancelImport.
  if (busy_) return;
  finish(import ? QStringLiteral("import cancelled: nothing was changed")
                : QStringLiteral("export cancelled: nothing was written"),
         false);
}

void DataTransfer::importFrom(const QUrl& file, const QUrl& folder) { importFromPath(localPathOf(file, folder)); }

void DataTransfer::importFromPath(const QString& path) {
  if (!core_ || busy_) return;
  if (path.isEmpty()) return finish(QStringLiteral("nothing was imported: choose a JSON export to import"), true);
  start(QStringLiteral("importing\u2026"));
  remember(path);
  setProgress(0);
  run_ = runImport(
      *core_, path, this,
      [this](const TransferOutcome& outcome) {
        // The handle is dropped before finish signals, so listeners no longer find an import to
        // cancel. A progress of -1 means that none is running.
        run_.reset();
        setProgress(-1);
        finish(outcome.line, outcome.failed);
        if (outcome.added > 0) emit imported();
      },
      [this](double fraction) { setProgress(fraction); });
  // start has already signalled, but before run_ was set.
  emit stateChanged();  // cancellable
}

void DataTransfer::cancelImport() {
  if (!run_) return;
  // The qualifier is needed: the bare name would find this method instead of the free function.
  // busy_ stays true until the job's answer reaches finish.
  quillow::cancelImport(run_);
  message_ = QStringLiteral("cancelling\u2026");
  emit stateChanged();
}

void DataTransfer::setProgress(double progress) {
  if (progress == progress_) return;
  progress_ = progress;
  emit progressChanged();
}

}  // namespace quillow
