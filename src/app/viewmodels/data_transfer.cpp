#include "viewmodels/data_transfer.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "formats/data_export.hpp"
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

void DataTransfer::importFrom(const QUrl& file) {
  if (!core_ || busy_ || !file.isLocalFile()) return;
  start(QStringLiteral("importing\u2026"));
  const QString path = file.toLocalFile();
  QPointer<QObject> self(this);
  CoreServices* core = core_;
  QThreadPool::globalInstance()->start([self, core, path] {
    const QString name = QFileInfo(path).fileName();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
      return finishLater(self, QStringLiteral("could not read %1: %2").arg(name, in.errorString()), true);
    const QByteArray bytes = in.readAll();
    ImportReading reading = readExportJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.contents) return finishLater(self, QString::fromStdString(reading.error), true);
    auto learning = std::make_shared<ExportContents>(std::move(*reading.contents));
    std::vector<StoredTest> tests = std::move(learning->tests);
    const std::size_t offered = tests.size();
    // Back on the window's thread for the store; the database answers there too.
    CoreServices::postTo(self, [self, core, learning, tests = std::move(tests), offered, name]() mutable {
      core->importTests(std::move(tests), self, [self, core, learning, offered, name](int added) {
        auto* transfer = static_cast<DataTransfer*>(self.data());
        if (added < 0) {
          transfer->finish(QStringLiteral("could not store the tests of %1; nothing was changed").arg(name), true);
          return;
        }
        core->store().mergeImported(learning->keyStats, learning->favorites);
        if (added == 0 && offered > 0)
          transfer->finish(QStringLiteral("nothing new in %1: every test in it is stored already").arg(name), false);
        else
          transfer->finish(QStringLiteral("imported %1 from %2").arg(testsText(std::size_t(added)), name), false);
        if (added > 0) emit transfer->imported();
      });
    });
  });
}

}  // namespace quillow
