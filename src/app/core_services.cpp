#include "core_services.hpp"

#include <QCoreApplication>
#include <QPointer>

namespace quillow {

CoreServices::CoreServices(PreferenceWriter* prefs, ResultArchive* results, Appearance* appearance)
    : texts_(WordList::builtIn(), random_), results_(results) {
  texts_.setQuoteSource(&quotes_);
  texts_.setCodeSource(&code_);
  store_ = std::make_unique<AppStore>(StoreServices{clock_, texts_, prefs, results, appearance, nullptr});
  store_->setListener([this](const FieldSet& fields) { emit changed(fields); });
  tick_.setInterval(100);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, [this] { store_->tick(); });
  tick_.start();
}

CoreServices::~CoreServices() { waitForCodeSamples(); }

void CoreServices::readResults(int limit, QObject* receiver,
                               std::function<void(std::vector<TestResult>)> onReady) {
  QPointer<QObject> guard = receiver;
  auto deliver = [guard, onReady = std::move(onReady)](std::vector<TestResult> rows) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, onReady, rows = std::move(rows)]() mutable { if (guard) onReady(std::move(rows)); },
        Qt::QueuedConnection);
  };
  if (results_) results_->allResults(limit, std::move(deliver));
  else deliver({});
}

void CoreServices::clearResults(QObject* receiver, std::function<void()> onDone) {
  QPointer<QObject> guard = receiver;
  auto deliver = [guard, onDone = std::move(onDone)] {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [guard, onDone] { if (guard) onDone(); },
                              Qt::QueuedConnection);
  };
  if (results_) results_->clearResults(std::move(deliver));
  else deliver();
}

void CoreServices::loadCodeSamples() {
  if (samplesRequested_) return;
  samplesRequested_ = true;
  // An untouched code text is drawn again from the full pools once the document is in.
  QPointer<CoreServices> self = this;
  samplesLoader_ = std::thread([this, self] {
    if (!code_.loadSamples()) return;
    QMetaObject::invokeMethod(
        this, [self] { if (self) self->store_->codeSamplesLoaded(); }, Qt::QueuedConnection);
  });
}

void CoreServices::waitForCodeSamples() {
  loadCodeSamples();
  if (samplesLoader_.joinable()) samplesLoader_.join();
}

}  // namespace quillow
