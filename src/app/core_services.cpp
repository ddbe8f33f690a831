#include "core_services.hpp"

#include <QPointer>

namespace quillow {

CoreServices::CoreServices(PreferenceWriter* prefs, ResultRecorder* results, Appearance* appearance)
    : texts_(WordList::builtIn(), random_) {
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
