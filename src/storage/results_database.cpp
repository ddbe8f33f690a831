// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_database.hpp"

#include <algorithm>
#include <cstdlib>

#include "formats/corrections.hpp"
#include "formats/json_forms.hpp"
#include "formats/data_export.hpp"
#include "formats/keystroke_codec.hpp"
#include "formats/record_checks.hpp"
#include "text/json_reading.hpp"
#include "text/unicode.hpp"
#include "sqlite_handle.hpp"

namespace quillow::storage {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 3;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS results (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  timestamp INTEGER NOT NULL,
  mode TEXT NOT NULL,
  modeLabel TEXT NOT NULL,
  language TEXT NOT NULL,
  wpm INTEGER NOT NULL,
  rawWpm INTEGER NOT NULL,
  accuracy INTEGER NOT NULL,
  consistency INTEGER NOT NULL,
  durationMs REAL NOT NULL,
  charsCorrect INTEGER NOT NULL,
  charsIncorrect INTEGER NOT NULL,
  charsExtra INTEGER NOT NULL,
  charsMissed INTEGER NOT NULL,
  timeline BLOB NOT NULL,
  errorsByChar TEXT NOT NULL,
  invalid INTEGER NOT NULL,
  repeated INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS results_timestamp ON results(timestamp);
CREATE INDEX IF NOT EXISTS results_mode ON results(mode);
CREATE INDEX IF NOT EXISTS results_wpm ON results(wpm);
CREATE TABLE IF NOT EXISTS recordings (
  resultId INTEGER PRIMARY KEY,
  text TEXT NOT NULL,
  keystrokes BLOB NOT NULL,
  corrections BLOB
);
)sql";

constexpr const char* kColumns =
    "timestamp, mode, modeLabel, language, wpm, rawWpm, accuracy, consistency, durationMs, charsCorrect, "
    "charsIncorrect, charsExtra, charsMissed, timeline, errorsByChar, invalid, repeated";

// The timeline as little-endian 32-bit integers, four per second: second, raw, wpm, errors.
std::string packTimeline(const std::vector<TimelineSample>& timeline) {
  std::string out;
  out.reserve(timeline.size() * 16);
  auto put = [&out](int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
  };
  for (const TimelineSample& s : timeline) put(s.second), put(s.raw), put(s.wpm), put(s.errors);
  return out;
}

std::vector<TimelineSample> unpackTimeline(std::string_view blob) {
  std::vector<TimelineSample> out;
  out.reserve(blob.size() / 16);
  auto get = [&blob](std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(static_cast<unsigned char>(blob[at + i])) << (8 * i);
    return static_cast<int>(u);
  };
  for (std::size_t at = 0; at + 16 <= blob.size(); at += 16)
    out.push_back({get(at), get(at + 4), get(at + 8), get(at + 12)});
  return out;
}

std::string errorsToText(const ErrorsByChar& errors) {
  Json out = Json::object();
  for (const auto& [name, count] : errors.entries()) out[name] = count;
  return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ErrorsByChar errorsFromText(std::string_view text) {
  ErrorsByChar errors;
  const Json v = parseJson(text);
  if (!v.is_object()) return errors;
  for (auto it = v.begin(); it != v.end(); ++it)
    if (it.value().is_number_integer()) errors.at(it.key()) = it.value().get<int>();
  return errors;
}

// Gives the recordings table its corrections column unless it has it already.
bool addCorrectionsColumn(sqlite3* db) {
  Statement columns(db, "SELECT 1 FROM pragma_table_info('recordings') WHERE name = 'corrections'");
  const int rc = columns.step();
  if (rc == SQLITE_ROW) return true;
  return rc == SQLITE_DONE && execSql(db, "ALTER TABLE recordings ADD COLUMN corrections BLOB");
}

// The first column of the first row, or "" when the statement fails.
std::string pragmaText(sqlite3* db, const char* sql) {
  Statement stmt(db, sql);
  return stmt.step() == SQLITE_ROW ? std::string(stmt.text(0)) : std::string{};
}

}  // namespace

// Used on the database thread only.
class ResultsDatabase::Connection {
 public:
  Connection(fs::path dir, Durability durability, std::shared_ptr<std::atomic<std::size_t>> damaged)
      : dir_(std::move(dir)), durability_(durability), damaged_(std::move(damaged)) {}

  // Opens once; a file that cannot be opened, is damaged or has an unknown schema leaves the connection
  // closed for the run, and the file as it was.
  sqlite3* db() {
    if (!tried_) {
      tried_ = true;
      db_ = open();
    }
    return db_.get();
  }

  // The result and its recording go in together, or neither does.
  std::int64_t insert(const TestResult& r, const TestRecording& recording) {
    sqlite3* handle = db();
    if (!handle || !execSql(handle, "BEGIN IMMEDIATE")) return -1;
    const std::int64_t id = insertTest(r, &recording);
    if (id < 0 || !execSql(handle, "COMMIT")) {
      execSql(handle, "ROLLBACK");
      return -1;
    }
    return id;
  }

  std::optional<TestRecording> recording(std::int64_t id) {
    Statement query(db(), "SELECT text, keystrokes, corrections FROM recordings WHERE resultId = ?1");
    if (!query.bind(1, id) || query.step() != SQLITE_ROW) return std::nullopt;
    return recordingOf(query, 0);
  }

  std::vector<TestResult> newest(int limit) {
    std::vector<TestResult> rows;
    if (limit <= 0) return rows;
    Statement query(db(), std::string("SELECT id, ") + kColumns +
                              " FROM results ORDER BY timestamp DESC, id DESC LIMIT ?1");
    if (!query.bind(1, std::int64_t{limit})) return rows;
    rows.reserve(static_cast<std::size_t>(std::min(limit, 1024)));
    int rc;
    while ((rc = query.step()) == SQLITE_ROW)
      if (TestResult r = rowOf(query); plausible(r)) rows.push_back(std::move(r));
    if (rc != SQLITE_DONE) rows.clear();  // a read that broke off gives nothing rather than part
    return rows;
  }

  void clear() {
    sqlite3* handle = db();
    if (!handle || !execSql(handle, "BEGIN IMMEDIATE")) return;
    if (!execSql(handle, "DELETE FROM recordings") || !execSql(handle, "DELETE FROM results") ||
        !execSql(handle, "COMMIT"))
      execSql(handle, "ROLLBACK");
  }

  std::vector<StoredTest> newestTests(int limit) {
    std::vector<StoredTest> tests;
    if (limit <= 0) return tests;
    Statement query(db(), std::string("SELECT r.id, ") + prefixed("r.") +
                              ", k.text, k.keystrokes, k.corrections FROM results r LEFT JOIN recordings k ON k.resultId = r.id "
                              "ORDER BY r.timestamp DESC, r.id DESC LIMIT ?1");
    if (!query.bind(1, std::int64_t{limit})) return tests;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) {
      TestResult r = rowOf(query);
      if (!plausible(r)) continue;
      std::optional<TestRecording> recording;
      if (sqlite3_column_type(query.get(), 18) != SQLITE_NULL) recording = recordingOf(query, 18);
      tests.push_back({std::move(r), std::move(recording)});
    }
    if (rc != SQLITE_DONE) tests.clear();
    return tests;
  }

  // Oldest first, each unless an equal test is stored; all or nothing.
  int import(const std::vector<StoredTest>& tests) {
    if (!beginImport()) return -1;
    for (auto it = tests.rbegin(); it != tests.rend(); ++it)
      if (!importOne(*it)) break;
    return endImport(true);
  }

  // An import in parts: one transaction from the first part to the end.
  bool beginImport() {
    sqlite3* handle = db();
    importFailed_ = !handle || !execSql(handle, "BEGIN IMMEDIATE");
    importing_ = !importFailed_;
    imported_ = 0;
    return importing_;
  }
  bool importPart(const std::vector<StoredTest>& tests) {
    for (const StoredTest& t : tests)
      if (!importOne(t)) break;
    return !importFailed_;
  }
  // How many were added, or -1 when nothing could be stored; 0 when dropped.
  int endImport(bool keep) {
    if (!importing_) return keep ? -1 : 0;
    importing_ = false;
    if (keep && !importFailed_ && execSql(db_.get(), "COMMIT")) return imported_;
    execSql(db_.get(), "ROLLBACK");
    return keep ? -1 : 0;
  }

 private:
  // Unless an equal test is stored already; false once the import has failed.
  bool importOne(const StoredTest& test) {
    if (importFailed_ || !importing_) return false;
    const auto stored = storedAt(test.result.timestamp);
    if (!stored) return !(importFailed_ = true);
    if (std::any_of(stored->begin(), stored->end(), [&](const TestResult& r) { return sameTest(r, test.result); }))
      return true;
    if (insertTest(test.result, test.recording ? &*test.recording : nullptr) < 0) return !(importFailed_ = true);
    ++imported_;
    return true;
  }

  // A row no real test can have is counted and left out.
  bool plausible(const TestResult& r) {
    if (isPlausibleResult(r)) return true;
    ++*damaged_;
    return false;
  }

  // The text, packed keys and packed deletions in columns `at` to `at + 2`; null when the keys
  // cannot be unpacked or are not what a real test typed into that text. Deletions that are null
  // (a recording older than their keeping) read as not kept; damaged ones are counted and dropped.
  std::optional<TestRecording> recordingOf(const Statement& query, int at) {
    TestRecording out{fromUtf8(query.text(at)), {}};
    auto keys = unpackKeystrokes(query.blob(at + 1), out.text);
    if (keys) out.keystrokes = std::move(*keys);
    if (keys && sqlite3_column_type(query.get(), at + 2) != SQLITE_NULL) {
      out.corrections = unpackCorrections(query.blob(at + 2));
      if (!out.corrections || !isPlausibleRecording(out)) {
        ++*damaged_;
        out.corrections.reset();
      }
    }
    if (!keys || !isPlausibleRecording(out)) {
      ++*damaged_;
      return std::nullopt;
    }
    return out;
  }

  // A row and, when it has keystrokes, its recording, inside the caller's transaction; the id or -1.
  std::int64_t insertTest(const TestResult& r, const TestRecording* recording) {
    const std::int64_t id = insertRow(r);
    if (id < 0 || (recording && !recording->keystrokes.empty() && !insertRecording(id, *recording))) return -1;
    return id;
  }

  static std::string prefixed(std::string_view prefix) {
    std::string out;
    std::string_view rest = kColumns;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(", ");
      out += prefix;
      out += rest.substr(0, comma);
      if (comma == std::string_view::npos) break;
      out += ", ";
      rest.remove_prefix(comma + 2);
    }
    return out;
  }

  // The rows stored at `timestamp`; null when they cannot be read.
  std::optional<std::vector<TestResult>> storedAt(std::int64_t timestamp) {
    Statement query(db_.get(), std::string("SELECT id, ") + kColumns + " FROM results WHERE timestamp = ?1");
    if (!query.bind(1, timestamp)) return std::nullopt;
    std::vector<TestResult> rows;
    int rc;
    while ((rc = query.step()) == SQLITE_ROW) rows.push_back(rowOf(query));
    if (rc != SQLITE_DONE) return std::nullopt;
    return rows;
  }

  // The row under `query`, whose columns are the id and then kColumns.
  static TestResult rowOf(const Statement& query) {
    TestResult r;
    r.id = query.int64(0);
    r.timestamp = query.int64(1);
    r.mode = query.text(2);
    r.modeLabel = query.text(3);
    r.language = query.text(4);
    r.wpm = static_cast<int>(query.int64(5));
    r.rawWpm = static_cast<int>(query.int64(6));
    r.accuracy = static_cast<int>(query.int64(7));
    r.consistency = static_cast<int>(query.int64(8));
    r.durationMs = query.real(9);
    r.chars = {static_cast<int>(query.int64(10)), static_cast<int>(query.int64(11)),
               static_cast<int>(query.int64(12)), static_cast<int>(query.int64(13))};
    r.timeline = unpackTimeline(query.blob(14));
    r.errorsByChar = errorsFromText(query.text(15));
    r.invalid = query.int64(16) != 0;
    r.repeated = query.int64(17) != 0;
    return r;
  }

  std::int64_t insertRow(const TestResult& r) {
    Statement put(db_.get(), std::string("INSERT INTO results(") + kColumns +
                                 ") VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17)");
    const std::string timeline = packTimeline(r.timeline);
    const bool bound = put.bind(1, r.timestamp) && put.bind(2, r.mode) && put.bind(3, r.modeLabel) &&
                       put.bind(4, r.language) && put.bind(5, std::int64_t{r.wpm}) &&
                       put.bind(6, std::int64_t{r.rawWpm}) && put.bind(7, std::int64_t{r.accuracy}) &&
                       put.bind(8, std::int64_t{r.consistency}) && put.bind(9, r.durationMs) &&
                       put.bind(10, std::int64_t{r.chars.correct}) && put.bind(11, std::int64_t{r.chars.incorrect}) &&
                       put.bind(12, std::int64_t{r.chars.extra}) && put.bind(13, std::int64_t{r.chars.missed}) &&
                       put.bindBlob(14, timeline.data(), timeline.size()) &&
                       put.bind(15, errorsToText(r.errorsByChar)) && put.bind(16, std::int64_t{r.invalid}) &&
                       put.bind(17, std::int64_t{r.repeated});
    if (!bound || put.step() != SQLITE_DONE) return -1;
    return sqlite3_last_insert_rowid(db_.get());
  }

  bool insertRecording(std::int64_t id, const TestRecording& recording) {
    Statement put(db_.get(),
                  "INSERT INTO recordings(resultId, text, keystrokes, corrections) VALUES(?1, ?2, ?3, ?4)");
    const std::string keys = packKeystrokes(recording);
    const std::string corrections = recording.corrections ? packCorrections(*recording.corrections) : std::string();
    const bool deletions = recording.corrections ? put.bindBlob(4, corrections.data(), corrections.size()) : true;
    return deletions && put.bind(1, id) && put.bind(2, toUtf8(recording.text)) &&
           put.bindBlob(3, keys.data(), keys.size()) && put.step() == SQLITE_DONE;
  }

  SqliteDb open() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    SqliteDb db = openSqlite(dir_ / kResultsFile);
    if (!db) return nullptr;
    // WAL needs shared memory beside the file; where the file system cannot give it, SQLite refuses WAL and
    // the rollback journal is used, synced in full whatever the durability asked for.
    const bool wal = pragmaText(db.get(), "PRAGMA journal_mode = WAL") == "wal";
    if (!wal && pragmaText(db.get(), "PRAGMA journal_mode = DELETE") != "delete") return nullptr;
    const bool full = !wal || durability_ == Durability::Full;
    if (!execSql(db.get(), full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL")) return nullptr;
    const std::string version = pragmaText(db.get(), "PRAGMA user_version");
    if (version.empty() || std::strtoll(version.c_str(), nullptr, 10) > kSchemaVersion) return nullptr;  // newer program's file: leave it
    if (!execSql(db.get(), "BEGIN IMMEDIATE")) return nullptr;
    // A file of the first version gains the recordings table; its rows stay, without recordings.
    // One of the second gains the recordings' deletions column; its recordings keep none (null).
    if (!execSql(db.get(), kSchema) || !addCorrectionsColumn(db.get()) ||
        !execSql(db.get(), "PRAGMA user_version = 3") || !execSql(db.get(), "COMMIT")) {
      execSql(db.get(), "ROLLBACK");
      return nullptr;
    }
    return db;
  }

  fs::path dir_;
  Durability durability_;
  std::shared_ptr<std::atomic<std::size_t>> damaged_;
  bool tried_ = false;
  SqliteDb db_;
  bool importing_ = false, importFailed_ = false;
  int imported_ = 0;
};

ResultsDatabase::ResultsDatabase(fs::path dataDir, Durability durability)
    : db_(std::make_unique<Connection>(std::move(dataDir), durability, damaged_)) {}

ResultsDatabase::~ResultsDatabase() {
  std::lock_guard lock(heldMutex_);
  if (!importOpen_) return;
  importOpen_ = false;
  worker_.post([db = db_.get()] { db->endImport(false); });
  for (auto& task : held_) worker_.post(std::move(task));
  held_.clear();
}

void ResultsDatabase::run(std::function<void()> task) {
  std::lock_guard lock(heldMutex_);
  if (importOpen_) held_.push_back(std::move(task));
  else worker_.post(std::move(task));
}

namespace {

// Runs `work` on the database thread and hands its answer to `done`; an exception answers `failed`.
template <typename Answer, typename Work, typename Done, typename Post>
void answerOnWorker(Post&& post, Answer failed, Work work, Done done) {
  post([failed = std::move(failed), work = std::move(work), done = std::move(done)]() mutable {
    Answer answer = failed;
    try {
      answer = work();
    } catch (...) {
      answer = std::move(failed);
    }
    if (done) done(std::move(answer));
  });
}

}  // namespace

void ResultsDatabase::addResult(const TestResult& result, TestRecording recording, IdCallback done) {
  answerOnWorker(
      queued(), std::int64_t{-1},
      [db = db_.get(), result, recording = std::move(recording)] { return db->insert(result, recording); },
      std::move(done));
}

void ResultsDatabase::recentResults(int limit, RowsCallback done) { allResults(limit, std::move(done)); }

void ResultsDatabase::allResults(int limit, RowsCallback done) {
  answerOnWorker(queued(), std::vector<TestResult>{}, [db = db_.get(), limit] { return db->newest(limit); },
                 std::move(done));
}

void ResultsDatabase::recording(std::int64_t id, RecordingCallback done) {
  answerOnWorker(queued(), std::optional<TestRecording>{}, [db = db_.get(), id] { return db->recording(id); },
                 std::move(done));
}

void ResultsDatabase::allTests(int limit, TestsCallback done) {
  answerOnWorker(queued(), std::vector<StoredTest>{}, [db = db_.get(), limit] { return db->newestTests(limit); },
                 std::move(done));
}

void ResultsDatabase::importTests(std::vector<StoredTest> tests, std::function<void(int)> done) {
  answerOnWorker(
      queued(), -1, [db = db_.get(), tests = std::move(tests)] { return db->import(tests); }, std::move(done));
}

void ResultsDatabase::beginImport() {
  std::lock_guard lock(heldMutex_);
  if (importOpen_) worker_.post([db = db_.get()] { db->endImport(false); });  // one at a time: the last wins
  importOpen_ = true;
  worker_.post([db = db_.get()] {
    try {
      db->beginImport();
    } catch (...) {
    }
  });
}

void ResultsDatabase::importPart(std::vector<StoredTest> tests, std::function<void(bool)> done) {
  answerOnWorker(
      [this](std::function<void()> task) { worker_.post(std::move(task)); }, false,
      [db = db_.get(), tests = std::move(tests)] { return db->importPart(tests); }, std::move(done));
}

void ResultsDatabase::endImport(bool keep, std::function<void(int)> done) {
  std::lock_guard lock(heldMutex_);
  answerOnWorker(
      [this](std::function<void()> task) { worker_.post(std::move(task)); }, keep ? -1 : 0,
      [db = db_.get(), keep] { return db->endImport(keep); }, std::move(done));
  importOpen_ = false;
  for (auto& task : held_) worker_.post(std::move(task));
  held_.clear();
}

void ResultsDatabase::clearResults(std::function<void()> done) {
  run([db = db_.get(), done = std::move(done)] {
    try {
      db->clear();
    } catch (...) {
    }
    if (done) done();
  });
}

void ResultsDatabase::flush() { worker_.flush(); }

}  // namespace quillow::storage
