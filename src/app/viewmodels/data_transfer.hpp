// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history screen's export and import: the dialogs' answers turned into paths, replacing a file
// only once confirmed, an import's progress and its cancelling, and what came of each run as one
// line. The work itself is transfer_job's.
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace quillow {

class CoreServices;
struct ImportRun;

class DataTransfer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
  // What is under way ("exporting…", "importing…"), or what came of the last run.
  Q_PROPERTY(QString message READ message NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  // How much of the file an import has read, 0..1; -1 when no import is reading.
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
  // While an import runs: `cancelImport` ends it with nothing changed.
  Q_PROPERTY(bool cancellable READ cancellable NOTIFY stateChanged)
  // Where the dialogs open: the folder last exported to or imported from, else the documents
  // folder, else the home folder; always one that exists.
  Q_PROPERTY(QUrl startFolder READ startFolder NOTIFY stateChanged)
  // The export waiting for a confirmation to replace these files (their names), or none.
  Q_PROPERTY(QStringList replacing READ replacing NOTIFY stateChanged)

 public:
  explicit DataTransfer(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override {}

  bool busy() const { return busy_; }
  QString message() const { return message_; }
  bool failed() const { return failed_; }
  double progress() const { return progress_; }
  bool cancellable() const { return run_ != nullptr; }
  QUrl startFolder() const;
  QStringList replacing() const { return replacing_; }

  // A file name to offer in the save dialog: quillow-YYYY-MM-DD.json, or .csv.
  Q_INVOKABLE QString suggestedName(bool csv) const;
  // The dialog's answer as a local path: a file URL, or a bare path or name (what a typed name
  // comes back as), taken inside `folder` when relative. Empty when it names no local file.
  Q_INVOKABLE static QString localPathOf(const QUrl& file, const QUrl& folder);
  // Exports to `file` in the form the dialog's filter chose, its ending made to match; when that
  // would replace a file, waits for confirmExport() or cancel() with `replacing` set.
  Q_INVOKABLE void exportTo(const QUrl& file, const QUrl& folder, bool csv);
  Q_INVOKABLE void exportToPath(const QString& path, bool csv);
  Q_INVOKABLE void confirmExport();
  // A dialog left without choosing: the line says nothing was written or changed.
  Q_INVOKABLE void cancel(bool import);
  Q_INVOKABLE void importFrom(const QUrl& file, const QUrl& folder);
  Q_INVOKABLE void importFromPath(const QString& path);
  Q_INVOKABLE void cancelImport();

 signals:
  void stateChanged();
  void progressChanged();
  // After an import that added tests.
  void imported();

 private:
  void start(const QString& activity);
  void finish(const QString& message, bool failed);
  void remember(const QString& path);
  void exportNow();
  void setProgress(double progress);

  CoreServices* core_ = nullptr;
  std::shared_ptr<ImportRun> run_;  // the import under way
  double progress_ = -1;
  bool busy_ = false;
  bool failed_ = false;
  QString message_;
  QStringList replacing_;
  QString pendingPath_;
  bool pendingCsv_ = false;
};

}  // namespace quillow
