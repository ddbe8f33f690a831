#include "transfer_job.hpp"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <memory>

#include "core_services.hpp"
#include "formats/data_export.hpp"
#include "settings/settings.hpp"

namespace quillow {

namespace {

// How much of a file is looked at to tell a CSV table from a JSON document.
constexpr qint64 kHeadBytes = 512;

// Writes `bytes` whole or not at all; the reason when it could not.
QString writeWhole(const QString& path, const std::string& bytes) {
  if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
    return QStringLiteral("the folder %1 does not exist").arg(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
      !file.commit())
    return file.errorString();
  return {};
}

void answer(const QPointer<QObject>& receiver, TransferDone done, TransferOutcome outcome) {
  CoreServices::postTo(receiver, [done = std::move(done), outcome = std::move(outcome)] { done(outcome); });
}

TransferOutcome failure(QString line) { return {std::move(line), true, 0}; }

}  // namespace

void runExport(CoreServices& core, const QString& path, ExportForm form, QObject* receiver, TransferDone done) {
  const StoreState& s = core.state();
  ExportContents rest;
  rest.keyStats = s.keyStats;
  rest.favorites = s.favorites;
  rest.settings = settingsToJson(s.settings);
  rest.personalBest = s.personalBest;
  const std::int64_t now = core.wallMs();
  QPointer<QObject> self(receiver);
  core.readAllTests([self, done = std::move(done), rest = std::move(rest), now, path, form](std::vector<StoredTest> tests) mutable {
    // Off the database thread too: building and writing a large document takes a while.
    QThreadPool::globalInstance()->start([self, done = std::move(done), rest = std::move(rest), now, path, form,
                                          tests = std::move(tests)]() mutable {
      std::vector<std::string> files = exportedFiles(path.toStdString(), form);
      if (files.empty()) return answer(self, std::move(done), failure(QStringLiteral("nothing was exported: the file has no name")));
      const std::size_t count = tests.size();
      QString error;
      QString failedFile;
      if (form == ExportForm::Csv) {
        const QString results = QString::fromStdString(files[0]), keys = QString::fromStdString(files[1]);
        error = writeWhole(results, resultsCsv(tests));
        failedFile = results;
        if (error.isEmpty()) {
          error = writeWhole(keys, keystrokesCsv(tests));
          failedFile = keys;
        }
      } else {
        rest.tests = std::move(tests);
        failedFile = QString::fromStdString(files[0]);
        error = writeWhole(failedFile, exportJson(rest, now));
      }
      if (!error.isEmpty())
        return answer(self, std::move(done), failure(QStringLiteral("could not write %1: %2").arg(failedFile, error)));
      answer(self, std::move(done), {QString::fromStdString(exportedLine(count, files)), false, 0});
    });
  });
}

void runImport(CoreServices& core, const QString& path, QObject* receiver, TransferDone done) {
  QPointer<QObject> self(receiver);
  CoreServices* services = &core;
  QThreadPool::globalInstance()->start([self, services, path, done = std::move(done)]() mutable {
    const QString name = QFileInfo(path).fileName();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
      return answer(self, std::move(done), failure(QStringLiteral("could not read %1: %2").arg(path, in.errorString())));
    const QByteArray head = in.peek(kHeadBytes);
    if (auto refusal = importRefusal(path.toStdString(), std::string_view(head.constData(), std::size_t(head.size()))))
      return answer(self, std::move(done), failure(QString::fromStdString(*refusal)));
    const QByteArray bytes = in.readAll();
    ImportReading reading = readExportJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.contents) return answer(self, std::move(done), failure(QString::fromStdString(reading.error)));
    auto learning = std::make_shared<ExportContents>(std::move(*reading.contents));
    std::vector<StoredTest> tests = std::move(learning->tests);
    const std::size_t offered = tests.size();
    // Back on the application's thread for the store; the database answers there too.
    CoreServices::postTo(self, [self, services, learning, tests = std::move(tests), offered, name, done = std::move(done)]() mutable {
      services->importTests(std::move(tests), self, [services, learning, offered, name, done](int added) {
        if (added < 0) return done(failure(QStringLiteral("could not store the tests of %1; nothing was changed").arg(name)));
        services->store().mergeImported(learning->keyStats, learning->favorites, learning->personalBest);
        done({QString::fromStdString(importedLine(added, offered, name.toStdString())), false, added});
      });
    });
  });
}

}  // namespace quillow
