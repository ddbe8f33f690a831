// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the store reaches outside itself: storage, appearance and the lab sections.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "metrics/recording.hpp"
#include "metrics/result.hpp"
#include "store/store_types.hpp"
#include "text/json.hpp"

namespace quillow {

// Issues preference writes in call order without waiting for them.
class PreferenceWriter {
 public:
  virtual ~PreferenceWriter() = default;
  virtual void setPreference(const std::string& key, const Json& value) = 0;
  // A value made by `make` where the writer works, off the caller's thread; `make` holds what it
  // needs (an immutable copy). Writers without a thread of their own make it at once.
  virtual void setPreferenceMade(const std::string& key, std::function<Json()> make) { setPreference(key, make()); }
};

// Hands a finished test, with the text and keys it was typed with, to the results database
// without waiting.
class ResultRecorder {
 public:
  virtual ~ResultRecorder() = default;
  virtual void addResult(const TestResult& result, const TestRecording& recording) = 0;
};

// The stored results read back and erased; answers arrive later, on another thread.
class ResultArchive : public ResultRecorder {
 public:
  using RowsCallback = std::function<void(std::vector<TestResult>)>;
  // Up to `limit` rows, newest first; empty when they cannot be read.
  virtual void allResults(int limit, RowsCallback done) = 0;
  // Erases every row; `done` runs afterwards whether or not that worked.
  virtual void clearResults(std::function<void()> done) = 0;
  // The text and keystrokes of the stored test `id`; null when it has none or cannot be read.
  using RecordingCallback = std::function<void(std::optional<TestRecording>)>;
  virtual void recording(std::int64_t id, RecordingCallback done) = 0;
  // Up to `limit` stored tests with their recordings, newest first (empty when they cannot be read).
  using TestsCallback = std::function<void(std::vector<StoredTest>)>;
  virtual void allTests(int limit, TestsCallback done) = 0;
  // Adds the tests not stored yet (the same moment, label and figures) in one transaction; gives
  // how many were added, or -1 when nothing could be stored.
  virtual void importTests(std::vector<StoredTest> tests, std::function<void(int)> done) = 0;

  // The same in parts, for a file read as it streams: every part goes into one transaction that
  // `endImport` keeps (giving how many were added, or -1) or drops (giving 0); until then nothing
  // is stored and other work waits. This default keeps the parts in memory and imports them at the end.
  virtual void beginImport() { staged_.clear(); }
  virtual void importPart(std::vector<StoredTest> tests, std::function<void(bool)> done) {
    for (StoredTest& t : tests) staged_.push_back(std::move(t));
    if (done) done(true);
  }
  virtual void endImport(bool keep, std::function<void(int)> done) {
    std::vector<StoredTest> staged = std::move(staged_);
    staged_.clear();
    if (keep) importTests(std::move(staged), std::move(done));
    else if (done) done(0);
  }

 private:
  std::vector<StoredTest> staged_;
};

class Appearance {
 public:
  virtual ~Appearance() = default;
  virtual void applyTheme(const std::string& themeId) = 0;
  virtual void applyLayout(const std::string& layoutId) = 0;
};

// The Bible section's texts, read outside the core, and the saver of the lab sessions.
class SectionDriver {
 public:
  virtual ~SectionDriver() = default;
  virtual void openBibleChapter(const std::string& book, int chapter) = 0;
  // Starts reading the Bible text in the background, once per run.
  virtual void loadBibleText() {}
  // The resume saver: after its delay following a keystroke, or at once.
  virtual void scheduleResumeSave() = 0;
  virtual void saveResumeNow() = 0;
};

// The project folders on disk. Answers arrive later, on the store's thread: a root's listings in
// request order (requests made while one runs may share one later walk); files in request order.
class ProjectFolders {
 public:
  virtual ~ProjectFolders() = default;
  using TreeCallback = std::function<void(std::optional<std::vector<ProjectFile>>)>;
  // The typeable files under `root`, sorted by rel; nothing when it is not a folder.
  virtual void readTree(const std::string& root, TreeCallback done) = 0;
  // One listed file's decoded text (nothing when it cannot be read) turned by `prepare` into what
  // `done` gets; `prepare` runs where the file is read, off the store's thread.
  using FilePrepare = std::function<std::u32string(const std::optional<std::u32string>& raw)>;
  using FileCallback = std::function<void(std::u32string)>;
  virtual void readSourceFile(const std::string& root, const std::string& rel, FilePrepare prepare,
                              FileCallback done) = 0;
  // Changes under a watched root come back as the store's refreshProject.
  virtual void watch(const std::string& root) = 0;
  virtual void unwatch(const std::string& root) = 0;
};

}  // namespace quillow
