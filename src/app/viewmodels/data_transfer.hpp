// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Export of everything kept (JSON, or CSV of results and of keystrokes) and import of a JSON
// export. The reading, writing and parsing run off the window's thread; `busy` while they do. An
// import streams: the file is read in one pass and its tests stored in parts inside one
// transaction that is kept only once the whole file has been read and checked.
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

#include <memory>
#include <vector>

#include "metrics/recording.hpp"

namespace quillow {

class CoreServices;
struct ImportRun;
struct ImportReading;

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
  // While an import runs: `cancel` ends it with nothing changed.
  Q_PROPERTY(bool cancellable READ cancellable NOTIFY stateChanged)
  // A file name to offer in the save dialog: quillow-YYYY-MM-DD.json
  Q_PROPERTY(QString suggestedName READ suggestedName CONSTANT)

 public:
  explicit DataTransfer(QObject* parent = nullptr);
  ~DataTransfer() override;  // an import still running is dropped
  void classBegin() override;
  void componentComplete() override {}

  bool busy() const { return busy_; }
  QString message() const { return message_; }
  bool failed() const { return failed_; }
  double progress() const { return progress_; }
  bool cancellable() const { return run_ != nullptr; }
  QString suggestedName() const;

  // A name ending in .csv writes that file (one row per test) and NAME-keystrokes.csv beside it;
  // any other name gets the JSON document.
  Q_INVOKABLE void exportTo(const QUrl& file);
  // Adds the tests of a JSON export not stored yet, and merges its key statistics and favourites.
  Q_INVOKABLE void importFrom(const QUrl& file);
  Q_INVOKABLE void cancel();

 signals:
  void stateChanged();
  void progressChanged();
  // After an import that added tests.
  void imported();

 private:
  void start(const QString& activity);
  void finish(const QString& message, bool failed);
  // Ends the run on the window's thread, from any thread, unless the view is gone by then.
  static void finishLater(const QPointer<QObject>& transfer, QString message, bool failed);

 public:
  // The import's reading thread reaches these through the window's thread: a part of checked tests
  // for the database; the end, which keeps or drops what was stored and says what came of it.
  void importPartNow(std::vector<StoredTest> tests, const std::shared_ptr<ImportRun>& run);
  void endImport(const std::shared_ptr<ImportRun>& run, const ImportReading& reading, const QString& name);
  void setProgress(double progress);

 private:
  CoreServices* core_ = nullptr;
  std::shared_ptr<ImportRun> run_;  // the import under way
  double progress_ = -1;
  bool busy_ = false;
  bool failed_ = false;
  QString message_;
};

}  // namespace quillow
