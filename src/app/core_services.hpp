// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core of one window: clock, random source, text sources and the central store, with the
// session's 100 ms tick and the code-sample document loaded on a worker thread.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>

#include "ports/clock.hpp"
#include "ports/random.hpp"
#include "section_host.hpp"
#include "sources/code_collection.hpp"
#include "sources/quote_collection.hpp"
#include "sources/text_builder.hpp"
#include "store/app_store.hpp"

namespace quillow {

class CoreServices : public QObject {
  Q_OBJECT
 public:
  // Preference and result storage, the appearance and the project folders may be absent (then
  // nothing is stored, styled or read from disk).
  CoreServices(PreferenceWriter* prefs, ResultArchive* results, Appearance* appearance,
               ProjectFolders* folders = nullptr);
  ~CoreServices() override;

  AppStore& store() { return *store_; }
  const StoreState& state() const { return store_->state(); }
  double nowMs() { return clock_.monotonicMs(); }
  // The program's wall clock, milliseconds since 1970 UTC: every "now" and "today" comes from it.
  std::int64_t wallMs() { return clock_.wallMs(); }
  // Sets the wall clock to `ms`; it runs on from there (tests fix the moment they run at).
  void setWallMs(std::int64_t ms) { clock_.setWallMs(ms); }
  // The window's one random source (the practice view's drills draw from it).
  Random& random() { return random_; }
  // The sections' side of the store: the resume saver and the Bible text.
  const SectionHost& sections() const { return sections_; }
  // Moves the session clock forward as if that much time had passed (benchmarks).
  void skipClock(double ms) { clock_.skip(ms); }

  // The stored results, newest first, handed to `onReady` on the application's thread unless
  // `receiver` is gone by then; an empty list when there is no database or it cannot be read.
  // Opening a screen that reads them starts the read of its rows (the screen table's
  // `resultRows`) at once, while the old screen leaves; the screen's own read of as many rows
  // then takes those, unless a test was recorded in between.
  void readResults(int limit, QObject* receiver, std::function<void(std::vector<TestResult>)> onReady);
  // Erases the stored results, then calls `onDone` on the application's thread (unless
  // `receiver` is gone), whether or not that worked.
  void clearResults(QObject* receiver, std::function<void()> onDone);
  // The text and keys of stored test `id` (null when not kept), on the application's thread unless
  // `receiver` is gone by then.
  void readRecording(std::int64_t id, QObject* receiver, std::function<void(std::optional<TestRecording>)> onReady);
  // Every stored test with its recording, newest first, to `onReady` on the database thread (the
  // export continues off the window's thread); empty without a database.
  void readAllTests(std::function<void(std::vector<StoredTest>)> onReady);
  // The newest `limit` tests with their recordings, on the application's thread unless `receiver`
  // is gone by then.
  void readRecentTests(int limit, QObject* receiver, std::function<void(std::vector<StoredTest>)> onReady);
  // Stores the tests not stored yet; `onDone` gets how many were added (-1: none could be) on the
  // application's thread unless `receiver` is gone by then.
  void importTests(std::vector<StoredTest> tests, QObject* receiver, std::function<void(int)> onDone);
  // The same for a file read as it streams, part by part in one transaction (ResultArchive):
  // `importPart` answers on the database thread whether the part was taken; `endImport` keeps or
  // drops everything and answers as `importTests` does (0 when dropped).
  void beginImport();
  void importPart(std::vector<StoredTest> tests, std::function<void(bool)> onDone);
  void endImport(bool keep, QObject* receiver, std::function<void(int)> onDone);

  // Runs `work` on the application's thread unless `receiver` is gone by then; callable from any
  // thread (the pointer is guarded where it was taken).
  static void postTo(const QPointer<QObject>& receiver, std::function<void()> work);

  // Starts decompressing and parsing the code-sample document on a worker thread (once).
  void loadCodeSamples();
  // Starts the code-sample load if needed and blocks until it has ended (for tests).
  void waitForCodeSamples();

 signals:
  // After each outermost action of the store, with the fields it changed.
  void changed(const quillow::FieldSet& fields);

 private:
  SkippableClock clock_;
  SystemRandom random_;
  QuoteCollection quotes_;
  CodeCollection code_;
  TextBuilder texts_;
  using RowsHandler = std::function<void(std::vector<TestResult>)>;
  struct ReadAhead;
  void readAhead(int limit);
  void readNow(int limit, QObject* receiver, RowsHandler onReady);

  ResultArchive* results_;
  SectionHost sections_;
  std::shared_ptr<ReadAhead> readAhead_;
  std::unique_ptr<AppStore> store_;
  std::thread samplesLoader_;
  bool samplesRequested_ = false;
  QTimer tick_;
};

}  // namespace quillow
