// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every finished test, one row each with its recording beside it, in quillow.sqlite; all work runs
// on one database thread.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "metrics/result.hpp"
#include "serial_worker.hpp"
#include "ports/services.hpp"

namespace quillow::storage {

inline constexpr const char* kResultsFile = "quillow.sqlite";
inline constexpr int kRecentLimit = 50;
inline constexpr int kAllLimit = 2000;

// Full: each insertion is on disk (WAL synced) before it is acknowledged, so it survives a killed
// process and a power cut. Normal: survives a killed process; a power cut may lose the last rows.
// On a file system without WAL the rollback journal is used, always as Full.
enum class Durability { Full, Normal };

class ResultsDatabase final : public ResultArchive {
 public:
  using IdCallback = std::function<void(std::int64_t)>;

  // The file is opened by the first operation and stays open; nothing here blocks or throws.
  explicit ResultsDatabase(std::filesystem::path dataDir, Durability durability = Durability::Full);
  ~ResultsDatabase() override;  // finishes queued work
  ResultsDatabase(const ResultsDatabase&) = delete;
  ResultsDatabase& operator=(const ResultsDatabase&) = delete;

  // Callbacks run on the database thread, in the order the calls were made.
  void addResult(const TestResult& result, const TestRecording& recording) override {
    addResult(result, recording, {});
  }
  // Gives the new id once the row (and its recording, when there are keystrokes) is durable, or -1.
  void addResult(const TestResult& result, TestRecording recording, IdCallback done);
  void addResult(const TestResult& result, IdCallback done) { addResult(result, {}, std::move(done)); }
  void addResult(const TestResult& result) { addResult(result, {}, {}); }
  // Up to `limit` rows, newest first (equal timestamps: higher id first); empty on any failure.
  void recentResults(int limit, RowsCallback done);
  void recentResults(RowsCallback done) { recentResults(kRecentLimit, std::move(done)); }
  void allResults(int limit, RowsCallback done) override;
  void allResults(RowsCallback done) { allResults(kAllLimit, std::move(done)); }
  // Deletes every row; `done` runs afterwards whether or not that worked.
  void clearResults(std::function<void()> done) override;
  void clearResults() { clearResults({}); }
  void recording(std::int64_t id, RecordingCallback done) override;
  void allTests(int limit, TestsCallback done) override;
  void importTests(std::vector<StoredTest> tests, std::function<void(int)> done) override;
  // One transaction over every part; work asked for meanwhile runs once it has ended, so a test
  // finished during an import is stored whatever becomes of the import. An import still open when
  // the database goes away is dropped.
  void beginImport() override;
  void importPart(std::vector<StoredTest> tests, std::function<void(bool)> done) override;
  void endImport(bool keep, std::function<void(int)> done) override;
  // Waits until all queued work is done.
  void flush();
  // Rows and recordings read so far that no real test can have (record_checks): left out of every
  // answer, as if they were not there.
  std::size_t damagedRowsSkipped() const { return damaged_->load(); }

 private:
  class Connection;
  // Posts `task`, or holds it while an import is open.
  void run(std::function<void()> task);
  auto queued() {
    return [this](std::function<void()> task) { run(std::move(task)); };
  }

  std::shared_ptr<std::atomic<std::size_t>> damaged_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::unique_ptr<Connection> db_;
  std::mutex heldMutex_;
  bool importOpen_ = false;
  std::vector<std::function<void()>> held_;
  SerialWorker worker_;  // declared last: it stops before the connection goes away
};

}  // namespace quillow::storage
