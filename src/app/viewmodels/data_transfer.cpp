// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/data_transfer.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
#include "settings/settings.hpp"

namespace quillow {

namespace {

// Writes `bytes` whole or not at all; the reason when it could not.
QString writeWhole(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) ||
      !file.commit())
    return file.errorString();
  return {};
}

QString testsText(std::size_t n) { return n == 1 ? QStringLiteral("1 test") : QStringLiteral("%1 tests").arg(n); }

}  // namespace

DataTransfer::DataTransfer(QObject* parent) : QObject(parent) {}

void DataTransfer::classBegin() {
  if (StoreFacade* store = facadesOf(this).store) core_ = &store->services();
}

QString DataTransfer::suggestedName() const {
  const qint64 now = core_ ? core_->wallMs() : QDateTime::currentMSecsSinceEpoch();
  return QStringLiteral("quillow-%1.json").arg(QDateTime::fromMSecsSinceEpoch(now).date().toString(Qt::ISODate));
}

void DataTransfer::start(const QString& activity) {
  busy_ = true;
  failed_ = false;
  message_ = activity;
  emit stateChanged();
}

void DataTransfer::finish(const QString& message, bool failed) {
  busy_ = false;
  failed_ = failed;
  message_ = message;
  emit stateChanged();
}

void DataTransfer::finishLater(const QPointer<QObject>& transfer, QString message, bool failed) {
  CoreServices::postTo(transfer, [transfer, message = std::move(message), failed] {
    static_cast<DataTransfer*>(transfer.data())->finish(message, failed);
  });
}

void DataTransfer::exportTo(const QUrl& file) {
  if (!core_ || busy_ || !file.isLocalFile()) return;
  start(QStringLiteral("exporting\u2026"));
  const StoreState& s = core_->state();
  ExportContents rest;
  rest.keyStats = s.keyStats;
  rest.favorites = s.favorites;
  rest.settings = settingsToJson(s.settings);
  const std::int64_t now = core_->wallMs();
  const QString path = file.toLocalFile();
  QPointer<QObject> self(this);
  core_->readAllTests([self, rest = std::move(rest), now, path](std::vector<StoredTest> tests) mutable {
    // Off the database thread too: building and writing a large document takes a while.
    QThreadPool::globalInstance()->start([self, rest = std::move(rest), now, path, tests = std::move(tests)]() mutable {
      const QFileInfo info(path);
      const std::size_t count = tests.size();
      const bool csv = info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
      QString error;
      QString written = info.fileName();
      if (csv) {
        const QString keysPath = info.dir().filePath(info.completeBaseName() + QStringLiteral("-keystrokes.csv"));
        error = writeWhole(path, resultsCsv(tests));
        if (error.isEmpty()) error = writeWhole(keysPath, keystrokesCsv(tests));
        written += QStringLiteral(" and ") + QFileInfo(keysPath).fileName();
      } else {
        rest.tests = std::move(tests);
        error = writeWhole(path, exportJson(rest, now));
      }
      const QString message = error.isEmpty()
                                  ? QStringLiteral("exported %1 to %2").arg(testsText(count), written)
                                  : QStringLiteral("could not write %1: %2").arg(info.fileName(), error);
      finishLater(self, message, !error.isEmpty());
    });
  });
}

// What the reading thread and the window share during one import. Parts in flight are bounded,
// so memory holds a few parts whatever the file's size.
struct ImportRun {
  static constexpr int kPartsInFlight = 2;
  std::atomic<bool> cancelled{false};
  std::mutex mutex;
  std::condition_variable room;
  int inFlight = 0;
  bool failed = false;

  // Waits until another part may go; false when the import is cancelled or has failed.
  bool reserve() {
    std::unique_lock lock(mutex);
    room.wait(lock, [this] { return inFlight < kPartsInFlight || cancelled; });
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

// Reads the file in one pass on this (a pool) thread; each part of checked tests goes to the
// window's thread and from there into the import's transaction.
void readInParts(const QPointer<QObject>& self, const std::shared_ptr<ImportRun>& run, const QString& path,
                 std::int64_t latestMs) {
  const QString name = QFileInfo(path).fileName();
  QFile probe(path);
  std::ifstream in;
  if (probe.open(QIODevice::ReadOnly)) in.open(QFile::encodeName(path).toStdString(), std::ios::binary);
  if (!in.is_open()) {
    ImportReading failed;
    failed.error = QStringLiteral("could not read %1: %2").arg(name, probe.errorString()).toStdString();
    CoreServices::postTo(self, [self, run, failed, name] {
      static_cast<DataTransfer*>(self.data())->endImport(run, failed, name);
    });
    return;
  }
  const double size = double(std::max<qint64>(1, probe.size()));
  probe.close();

  std::vector<StoredTest> part;
  std::size_t partKeys = 0;
  const auto send = [&]() -> bool {
    if (part.empty()) return true;
    if (!run->reserve()) return false;
    CoreServices::postTo(self, [self, run, tests = std::move(part)]() mutable {
      auto* transfer = static_cast<DataTransfer*>(self.data());
      transfer->importPartNow(std::move(tests), run);
    });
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
      if (fraction - shown >= 0.005) {
        shown = fraction;
        CoreServices::postTo(self, [self, fraction] { static_cast<DataTransfer*>(self.data())->setProgress(fraction); });
      }
    }
    return !run->cancelled;
  };
  ImportReading reading = readExport(in, latestMs, sink);
  if (reading.contents && !send()) reading.cancelled = true;
  CoreServices::postTo(self, [self, run, reading = std::move(reading), name] {
    static_cast<DataTransfer*>(self.data())->endImport(run, reading, name);
  });
}

}  // namespace

DataTransfer::~DataTransfer() {
  if (!run_) return;
  run_->cancel();
  if (core_) core_->endImport(false, nullptr, {});
}

void DataTransfer::importFrom(const QUrl& file) {
  if (!core_ || busy_ || !file.isLocalFile()) return;
  run_ = std::make_shared<ImportRun>();
  start(QStringLiteral("importing\u2026"));
  setProgress(0);
  core_->beginImport();
  const QString path = file.toLocalFile();
  // A test may end at most a day after the clock's now: later ones are damaged.
  const std::int64_t latestMs = core_->wallMs() + limits::kFutureSlackMs;
  QPointer<QObject> self(this);
  QThreadPool::globalInstance()->start([self, run = run_, path, latestMs] { readInParts(self, run, path, latestMs); });
}

void DataTransfer::importPartNow(std::vector<StoredTest> tests, const std::shared_ptr<ImportRun>& run) {
  if (run != run_ || !core_) return run->partDone(false);
  core_->importPart(std::move(tests), [run](bool ok) { run->partDone(ok); });
}

void DataTransfer::cancel() {
  if (!run_) return;
  run_->cancel();
  message_ = QStringLiteral("cancelling\u2026");
  emit stateChanged();
}

void DataTransfer::setProgress(double progress) {
  if (progress == progress_) return;
  progress_ = progress;
  emit progressChanged();
}

void DataTransfer::endImport(const std::shared_ptr<ImportRun>& run, const ImportReading& reading, const QString& name) {
  if (run != run_) return;
  run_.reset();
  const bool keep = reading.contents && !reading.cancelled && !run->cancelled && !run->hasFailed();
  std::shared_ptr<ExportContents> learning =
      keep ? std::make_shared<ExportContents>(*reading.contents) : std::shared_ptr<ExportContents>();
  const QString refusal = run->hasFailed() ? QStringLiteral("could not store the tests of %1; nothing was changed").arg(name)
                          : reading.cancelled || run->cancelled ? QStringLiteral("import cancelled; nothing was changed")
                                                                : QString::fromStdString(reading.error);
  const std::size_t taken = reading.taken, skipped = reading.skipped;
  core_->endImport(keep, this, [this, learning, refusal, name, taken, skipped](int added) {
    setProgress(-1);
    if (!learning) return finish(refusal, true);
    if (added < 0) return finish(QStringLiteral("could not store the tests of %1; nothing was changed").arg(name), true);
    core_->store().mergeImported(learning->keyStats, learning->favorites);
    finish(QString::fromStdString(importResultLine(name.toStdString(), added, taken, skipped)), false);
    if (added > 0) emit imported();
  });
}

}  // namespace quillow
