// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_services.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <limits>

#include "navigation/screens.hpp"

namespace quillow {

// The store is built with a pointer to sections_, and sections_ is attached to the store
// afterwards, once it exists. The pointers passed in are kept without ownership, and results may
// be null: the methods below then answer with empty values.
CoreServices::CoreServices(PreferenceWriter* prefs, ResultArchive* results, Appearance* appearance,
                           ProjectFolders* folders)
    : texts_(random_), results_(results), sections_(clock_, prefs) {
  texts_.setQuoteSource(&quotes_);
  texts_.setCodeSource(&code_);
  store_ = std::make_unique<AppStore>(StoreServices{clock_, texts_, prefs, results, appearance, &sections_, folders});
  sections_.attach(store_.get());
  store_->setListener([this](const FieldSet& fields) {
    // Dropping the old read comes before the screen check, so a change that brings both a result
    // and a new screen starts a fresh read instead of losing it.
    if (has(fields, Field::Result)) readAhead_.reset();  // a test recorded since makes it stale
    if (has(fields, Field::Screen)) {
      const int rows = screenInfo(store_->state().screen).resultRows;
      if (rows > 0) readAhead(rows);
    }
    // Emitted last, so a screen that reacts by calling readResults finds the read already under
    // way.
    emit changed(fields);
  });
  tick_.setInterval(100);
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, [this] { store_->tick(); });
  tick_.start();
}

// The loader thread uses code_, and a std::thread destroyed while joinable ends the program, so it
// is joined before the members go.
CoreServices::~CoreServices() { waitForCodeSamples(); }

// A read started when a screen that reads the results was opened.
struct CoreServices::ReadAhead {
  // A later request can use this read only if it asks for exactly this many rows.
  int limit = 0;
  bool done = false;
  std::vector<TestResult> rows;
  // Becomes null if the receiver is destroyed while the read is still running.
  QPointer<QObject> receiver;
  RowsHandler onReady;  // set once the screen's own read takes this one over
};

void CoreServices::readAhead(int limit) {
  // Shared with the callback, so a read that has been dropped from readAhead_ can still finish and
  // simply lets its rows go.
  auto ahead = std::make_shared<ReadAhead>();
  ahead->limit = limit;
  readAhead_ = ahead;
  // readNow delivers through the application's event loop, so these fields change on its thread
  // only. They have no lock, and readResults must be called on that thread too.
  readNow(limit, this, [ahead](std::vector<TestResult> rows) {
    ahead->done = true;
    if (ahead->onReady) {
      if (ahead->receiver) ahead->onReady(std::move(rows));
    } else {
      ahead->rows = std::move(rows);
    }
  });
}

void CoreServices::readResults(int limit, QObject* receiver, RowsHandler onReady) {
  // Moving the pointer out makes each early read serve one request at most; the next call reads
  // again. If an early read for 5,000 rows meets a request for 100, it is discarded.
  std::shared_ptr<ReadAhead> ahead = std::move(readAhead_);
  if (!ahead || ahead->limit != limit) return readNow(limit, receiver, std::move(onReady));
  // Still running: the request is left with the early read, whose callback passes the rows on when
  // they arrive.
  if (!ahead->done) {
    ahead->receiver = receiver;
    ahead->onReady = std::move(onReady);
    return;
  }
  // The rows are here already but are still posted, so onReady never runs inside the caller's own
  // call.
  postTo(QPointer<QObject>(receiver),
         [onReady = std::move(onReady), rows = std::move(ahead->rows)]() mutable { onReady(std::move(rows)); });
}

void CoreServices::postTo(const QPointer<QObject>& receiver, std::function<void()> work) {
  // Posted to the application object, which outlasts the receivers, and the receiver is checked
  // only when the work runs. A receiver that is null or gone by then means the work is skipped.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [receiver, work = std::move(work)] { if (receiver) work(); },
      Qt::QueuedConnection);
}

void CoreServices::readNow(int limit, QObject* receiver, RowsHandler onReady) {
  // The archive may call this from another thread; postTo brings the rows back to the
  // application's thread.
  auto deliver = [receiver = QPointer<QObject>(receiver), onReady = std::move(onReady)](std::vector<TestResult> rows) {
    postTo(receiver, [onReady, rows = std::move(rows)]() mutable { onReady(std::move(rows)); });
  };
  if (results_) results_->allResults(limit, std::move(deliver));
  else deliver({});
}

void CoreServices::clearResults(QObject* receiver, std::function<void()> onDone) {
  auto deliver = [receiver = QPointer<QObject>(receiver), onDone = std::move(onDone)] { postTo(receiver, onDone); };
  if (results_) results_->clearResults(std::move(deliver));
  else deliver();
}

void CoreServices::readRecording(std::int64_t id, QObject* receiver,
                                 std::function<void(std::optional<TestRecording>)> onReady) {
  auto deliver = [receiver = QPointer<QObject>(receiver), onReady = std::move(onReady)](
                     std::optional<TestRecording> recording) {
    postTo(receiver, [onReady, recording = std::move(recording)]() mutable { onReady(std::move(recording)); });
  };
  if (results_) results_->recording(id, std::move(deliver));
  else deliver(std::nullopt);
}

// Unlike readRecentTests, this posts nothing: onReady runs wherever the archive calls it, or
// inside this call when there is no archive.
void CoreServices::readAllTests(std::function<void(std::vector<StoredTest>)> onReady) {
  if (results_) results_->allTests(std::numeric_limits<int>::max(), std::move(onReady));
  else onReady({});
}

void CoreServices::readRecentTests(int limit, QObject* receiver,
                                   std::function<void(std::vector<StoredTest>)> onReady) {
  auto deliver = [receiver = QPointer<QObject>(receiver), onReady = std::move(onReady)](std::vector<StoredTest> tests) {
    postTo(receiver, [onReady, tests = std::move(tests)]() mutable { onReady(std::move(tests)); });
  };
  if (results_) results_->allTests(limit, std::move(deliver));
  else deliver({});
}

void CoreServices::importTests(std::vector<StoredTest> tests, QObject* receiver, std::function<void(int)> onDone) {
  auto deliver = [receiver = QPointer<QObject>(receiver), onDone = std::move(onDone)](int added) {
    postTo(receiver, [onDone, added] { onDone(added); });
  };
  // Without an archive the answer is -1, which can't be mistaken for an import that added 0 tests.
  if (results_) results_->importTests(std::move(tests), std::move(deliver));
  else deliver(-1);
}

void CoreServices::beginImport() {
  if (results_) results_->beginImport();
}

void CoreServices::importPart(std::vector<StoredTest> tests, std::function<void(bool)> onDone) {
  // onDone is handed over as it is, not posted to the application's thread, and without an archive
  // it gets false at once.
  if (results_) results_->importPart(std::move(tests), std::move(onDone));
  else if (onDone) onDone(false);
}

void CoreServices::endImport(bool keep, QObject* receiver, std::function<void(int)> onDone) {
  auto deliver = [receiver = QPointer<QObject>(receiver), onDone = std::move(onDone)](int added) {
    // onDone may be empty here, so it is tested before anything is posted.
    if (onDone) postTo(receiver, [onDone, added] { onDone(added); });
  };
  if (results_) results_->endImport(keep, std::move(deliver));
  else deliver(-1);
}

void CoreServices::loadCodeSamples() {
  if (samplesRequested_) return;
  // Set before the load and never cleared, so samples are loaded once and a failed load isn't
  // tried again.
  samplesRequested_ = true;
  // An untouched code text is drawn again from the full pools once the document is in.
  QPointer<CoreServices> self = this;
  // The thread may use this directly because the destructor joins it. The queued call can outlive
  // the join, so it goes through self.
  samplesLoader_ = std::thread([this, self] {
    if (!code_.loadSamples()) return;
    QMetaObject::invokeMethod(
        this, [self] { if (self) self->store_->codeSamplesLoaded(); }, Qt::QueuedConnection);
  });
}

void CoreServices::waitForCodeSamples() {
  // Starts the load if nobody has asked for it yet. After the first join the thread is no longer
  // joinable, so calling this again returns at once.
  loadCodeSamples();
  if (samplesLoader_.joinable()) samplesLoader_.join();
}

}  // namespace quillow
