// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_job.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>

#include "core_services.hpp"
#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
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

// What the reading thread and the application's thread share during one import. Parts in flight
// are bounded, so memory holds a few parts whatever the file's size.
struct ImportRun {
  static constexpr int kPartsInFlight = 2;
  QPointer<CoreServices> core;
  QPointer<QObject> receiver;
  TransferDone done;
  std::function<void(double)> progress;
  bool ended = false;  // the database's import is over: kept, dropped or abandoned
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable room;
  int inFlight = 0;
  bool failed = false;

  // Waits until another part may go; false when the import is cancelled or has failed.
  bool reserve() {
    std::unique_lock lock(mutex);
    room.wait(lock, [this] { return inFlight < kPartsInFlight || cancelled || failed; });
    if (cancelled || failed) return false;
    ++inFlight;
    return true;
  }
  void partDone(bool ok) {
    std::lock_guard lock(mutex);
    --inFlight;
    failed = failed || !ok;
    room.notify_all();
  }
  void cancel() {
    cancelled = true;
    std::lock_guard lock(mutex);
    room.notify_all();
  }
  bool hasFailed() {
    std::lock_guard lock(mutex);
    return failed;
  }
};

namespace {

constexpr std::size_t kPartTests = 256;
constexpr std::size_t kPartKeystrokes = 200'000;

// The cores with an import under way (the application's thread only).
std::set<const CoreServices*>& importing() {
  static std::set<const CoreServices*> cores;
  return cores;
}

// Runs `work` on the application's thread while the run's core lives; else `otherwise` there.
void onAppThread(const std::shared_ptr<ImportRun>& run, std::function<void()> work, std::function<void()> otherwise = {}) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [run, work = std::move(work), otherwise = std::move(otherwise)] {
        if (run->core && !run->ended) work();
        else if (otherwise) otherwise();
      },
      Qt::QueuedConnection);
}

// Ends the database's import, keeping what was stored or not, and answers once it has.
void endRun(const std::shared_ptr<ImportRun>& run, ImportReading reading, const QString& path) {
  run->ended = true;
  CoreServices& core = *run->core;
  importing().erase(&core);
  const QString name = QFileInfo(path).fileName();
  const bool cancelled = reading.cancelled || run->cancelled;
  const bool keep = reading.contents && !cancelled && !run->hasFailed();
  auto learning = keep ? std::make_shared<ExportContents>(std::move(*reading.contents)) : nullptr;
  const QString refusal = run->hasFailed() ? QStringLiteral("could not store the tests of %1; nothing was changed").arg(name)
                          : cancelled      ? QStringLiteral("import cancelled: nothing was changed")
                                           : QString::fromStdString(reading.error);
  const std::size_t taken = reading.taken, skipped = reading.skipped;
  // The merge follows the stored tests even when the receiver has gone; the answer goes to it.
  core.endImport(keep, &core, [run, learning, refusal, name, taken, skipped](int added) {
    TransferOutcome outcome = failure(refusal);
    if (learning && added < 0) outcome = failure(QStringLiteral("could not store the tests of %1; nothing was changed").arg(name));
    else if (learning) {
      run->core->store().mergeImported(learning->keyStats, learning->favorites, learning->personalBest);
      outcome = {QString::fromStdString(importResultLine(name.toStdString(), added, taken, skipped)), false, added};
    }
    answer(run->receiver, std::move(run->done), std::move(outcome));
  });
}

// Reads the file in one pass on this (a pool) thread; each part of checked tests goes to the
// application's thread and from there into the import's transaction.
void readInParts(const std::shared_ptr<ImportRun>& run, const QString& path, std::int64_t latestMs) {
  const auto end = [&run, &path](ImportReading reading) {
    onAppThread(run, [run, reading = std::move(reading), path]() mutable { endRun(run, std::move(reading), path); });
  };
  const auto refuse = [&end](QString line) {
    ImportReading refused;
    refused.error = line.toStdString();
    end(std::move(refused));
  };
  QFile probe(path);
  if (!probe.open(QIODevice::ReadOnly)) return refuse(QStringLiteral("could not read %1: %2").arg(path, probe.errorString()));
  const QByteArray head = probe.peek(kHeadBytes);
  if (auto refusal = importRefusal(path.toStdString(), std::string_view(head.constData(), std::size_t(head.size()))))
    return refuse(QString::fromStdString(*refusal));
  const double size = double(std::max<qint64>(1, probe.size()));
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  probe.close();
  if (!in.is_open()) return refuse(QStringLiteral("could not read %1").arg(path));

  std::vector<StoredTest> part;
  std::size_t partKeys = 0;
  const auto send = [&]() -> bool {
    if (part.empty()) return true;
    if (!run->reserve()) return false;
    onAppThread(
        run, [run, tests = std::move(part)]() mutable { run->core->importPart(std::move(tests), [run](bool ok) { run->partDone(ok); }); },
        [run] { run->partDone(false); });
    part = {};
    partKeys = 0;
    return true;
  };
  int sinceProgress = 0;
  double shown = 0;
  ImportSink sink;
  sink.test = [&](StoredTest&& test) {
    partKeys += test.recording ? test.recording->keystrokes.size() : 0;
    part.push_back(std::move(test));
    return part.size() < kPartTests && partKeys < kPartKeystrokes ? true : send();
  };
  sink.keepGoing = [&] {
    if (++sinceProgress >= 64) {
      sinceProgress = 0;
      const auto at = in.tellg();
      const double fraction = at >= 0 ? std::min(1.0, double(at) / size) : shown;
      if (fraction - shown >= 0.005 && run->progress) {
        shown = fraction;
        CoreServices::postTo(run->receiver, [run, fraction] { run->progress(fraction); });
      }
    }
    return !run->cancelled;
  };
  ImportReading reading = readExport(in, latestMs, sink);
  if (reading.contents && !send()) reading.cancelled = true;
  end(std::move(reading));
}

}  // namespace

std::shared_ptr<ImportRun> runImport(CoreServices& core, const QString& path, QObject* receiver, TransferDone done,
                                     std::function<void(double)> progress) {
  if (importing().count(&core)) {
    done(failure(QStringLiteral("another import is under way; try again once it has ended")));
    return nullptr;
  }
  auto run = std::make_shared<ImportRun>();
  run->core = &core;
  run->receiver = receiver;
  run->done = std::move(done);
  run->progress = std::move(progress);
  importing().insert(&core);
  core.beginImport();
  // A receiver going first drops what its import stored; the core going first ends the reading.
  if (receiver)
    QObject::connect(receiver, &QObject::destroyed, &core, [weak = std::weak_ptr<ImportRun>(run)] { abandonImport(weak.lock()); });
  QObject::connect(&core, &QObject::destroyed, [weak = std::weak_ptr<ImportRun>(run)] {
    if (auto r = weak.lock()) r->cancel();
  });
  // A test may end at most a day after the clock's now: later ones are damaged.
  const std::int64_t latestMs = core.wallMs() + limits::kFutureSlackMs;
  QThreadPool::globalInstance()->start([run, path, latestMs] { readInParts(run, path, latestMs); });
  return run;
}

void cancelImport(const std::shared_ptr<ImportRun>& run) {
  if (run) run->cancel();
}

void abandonImport(const std::shared_ptr<ImportRun>& run) {
  if (!run) return;
  run->cancel();
  if (run->ended || !run->core) return;
  run->ended = true;
  importing().erase(run->core.data());
  run->core->endImport(false, nullptr, {});
}

}  // namespace quillow
