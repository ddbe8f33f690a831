// SPDX-License-Identifier: GPL-3.0-or-later
// The results database: exact rows and recordings, newest-first walks, limits, clearing, the upgrade of
// first-version files, failures and a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <set>

#include "formats/record_checks.hpp"
#include "results_database.hpp"
#include "temp_dir.hpp"

namespace quillow::storage::testing {
namespace {

namespace fs = std::filesystem;

// A moment in 2023: the tests below count their timestamps from it.
constexpr std::int64_t kT0 = 1'700'000'000'000;

// Fully determined by its arguments, so a test can rebuild the expected row later instead of
// keeping it. For n = 1 and 30 seconds it gives 41 wpm, 91 accuracy and 30000.25 ms. The
// remainders keep the figures plausible for large n: wpm runs from 40 to 119 and accuracy from 90
// to 100.
TestResult makeResult(int n, std::int64_t timestamp, int seconds = 30) {
  TestResult r;
  r.timestamp = timestamp;
  r.mode = n % 2 ? "time" : "source";
  r.modeLabel = n % 2 ? "time 30" : "source main.rs";
  r.language = n % 2 ? "english" : "rust";
  r.wpm = 40 + n % 80;
  r.rawWpm = r.wpm + 3;
  r.accuracy = 90 + n % 11;
  r.consistency = 60 + n % 30;
  // Quarters of a millisecond are exact in binary, so equality after a round trip is a fair
  // demand.
  r.durationMs = seconds * 1000.0 + n % 7 * 0.25;
  r.chars = {200 + n % 50, n % 9, n % 2, n % 3};
  for (int s = 1; s <= seconds; ++s) r.timeline.push_back({s, 30 + (s * 7 + n) % 90, 35 + (s + n) % 60, (s + n) % 4});
  r.errorsByChar.at("space") = 1 + n % 3;
  r.errorsByChar.at("7") = 2;
  r.errorsByChar.at("é") = n % 5;
  r.invalid = n % 5 == 0;
  r.repeated = n % 3 == 0;
  return r;
}

// Waits until the database has answered. The id is positive for a stored row and -1 when it could
// not be stored.
std::int64_t add(ResultsDatabase& db, const TestResult& r) {
  std::promise<std::int64_t> id;
  db.addResult(r, [&](std::int64_t v) { id.set_value(v); });
  return id.get_future().get();
}

// What a test of `n` keys was typed with; one key in seven wrong.
TestRecording makeRecording(int n) {
  TestRecording rec;
  // The letters depend on n, so recordings of different lengths also differ in text. For n = 3 the
  // offsets 3, 8 and 13 give "din".
  for (int i = 0; i < n; ++i) rec.text += char32_t(U'a' + (i * 5 + n) % 26);
  double t = 0;
  for (std::size_t i = 0; i < rec.text.size(); ++i) {
    t += 80 + (i * 13) % 90 + 0.25;
    // A wrong key is an extra keystroke at the same position, with the right one 40 ms later. For
    // n = 30 that happens at positions 3, 10, 17 and 24, giving 34 keystrokes. Each position adds
    // at least 80.25 ms, so the times always increase.
    if (i % 7 == 3) rec.keystrokes.push_back({t, i, rec.text[i], U'é', false});
    rec.keystrokes.push_back({t + 40, i, rec.text[i], rec.text[i], true});
  }
  return rec;
}

std::int64_t add(ResultsDatabase& db, const TestResult& r, const TestRecording& rec) {
  std::promise<std::int64_t> id;
  db.addResult(r, rec, [&](std::int64_t v) { id.set_value(v); });
  return id.get_future().get();
}

// An empty answer covers both a row without a recording and an id that does not exist.
std::optional<TestRecording> recordingOf(ResultsDatabase& db, std::int64_t id) {
  std::promise<std::optional<TestRecording>> found;
  db.recording(id, [&](std::optional<TestRecording> r) { found.set_value(std::move(r)); });
  return found.get_future().get();
}

// The first value of the first row of `sql` on the file in `dir`, opened directly.
std::string sqlValue(const fs::path& dir, const char* sql) {
  sqlite3* raw = nullptr;
  sqlite3_open((dir / kResultsFile).c_str(), &raw);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr);
  // Statements such as UPDATE or DROP give no row and so return "", which is what the tests expect
  // of them. The text belongs to the statement and is copied before that is finalized.
  const auto* text = stmt && sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_text(stmt, 0) : nullptr;
  std::string out = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  return out;
}

std::vector<TestResult> all(ResultsDatabase& db, int limit = kAllLimit) {
  std::promise<std::vector<TestResult>> rows;
  db.allResults(limit, [&](std::vector<TestResult> v) { rows.set_value(std::move(v)); });
  return rows.get_future().get();
}

// A row without an id shows up as -1, which no stored row has.
std::vector<std::int64_t> idsOf(const std::vector<TestResult>& rows) {
  std::vector<std::int64_t> ids;
  for (const auto& r : rows) ids.push_back(r.id.value_or(-1));
  return ids;
}

TEST(ResultsDatabase, RowsReadBackExactlyInALaterRun) {
  TempDir tmp;
  TestResult full = makeResult(7, 1'765'000'000'123, 60);
  full.modeLabel = "bible Ἐξοδος 3";
  // Adds a 61st second to a timeline of 60, holding the limit itself, to show that the limit is
  // inclusive.
  full.timeline.push_back({61, 0, 0, limits::kMaxFigure});  // the largest figure a second may hold
  TestResult shortTest = makeResult(10, 1'765'000'100'000, 1);  // too short to count: stored all the same
  shortTest.invalid = true;
  // Covers the empty form of the per-character errors, beside the filled one in `full`.
  shortTest.errorsByChar = {};
  {
    ResultsDatabase db(tmp.path());
    // The assigned id goes into the expected value, since rows read back carry theirs.
    full.id = add(db, full);
    shortTest.id = add(db, shortTest);
    EXPECT_GT(*full.id, 0);
    EXPECT_GT(*shortTest.id, *full.id);
  }
  ResultsDatabase db(tmp.path());
  // shortTest has the later timestamp, so it comes first.
  EXPECT_EQ(all(db), (std::vector<TestResult>{shortTest, full}));
}

TEST(ResultsDatabase, RecordingsReadBackExactlyBesideTheirRows) {
  TempDir tmp;
  TestRecording manyKeys = makeRecording(400);
  // The text now runs on past the last keystroke, as in a test that ended early, and holds a
  // newline, a character beyond 16 bits and Greek letters.
  manyKeys.text += U"\n𝄞 Ἐξοδος";
  const TestRecording fewKeys = makeRecording(3);
  std::int64_t withLong = 0, withShort = 0, without = 0;
  {
    ResultsDatabase db(tmp.path());
    withLong = add(db, makeResult(1, kT0 + 10), manyKeys);
    withShort = add(db, makeResult(2, kT0 + 20), fewKeys);
    without = add(db, makeResult(3, kT0 + 30));
  }
  ResultsDatabase db(tmp.path());
  EXPECT_EQ(recordingOf(db, withLong), manyKeys);
  EXPECT_EQ(recordingOf(db, withShort), fewKeys);
  EXPECT_EQ(recordingOf(db, without), std::nullopt) << "a row stored without keystrokes";
  EXPECT_EQ(recordingOf(db, without + 1), std::nullopt) << "no such row";
  std::promise<void> cleared;
  db.clearResults([&] { cleared.set_value(); });
  cleared.get_future().get();
  EXPECT_EQ(recordingOf(db, withLong), std::nullopt) << "clearing takes the recordings too";
  // Counted in the file itself: recordings left behind without their rows could go unnoticed
  // through recordingOf.
  EXPECT_EQ(sqlValue(tmp.path(), "SELECT count(*) FROM recordings"), "0");
}

std::vector<StoredTest> everything(ResultsDatabase& db, int limit = 1 << 30) {
  std::promise<std::vector<StoredTest>> tests;
  db.allTests(limit, [&](std::vector<StoredTest> v) { tests.set_value(std::move(v)); });
  return tests.get_future().get();
}

// Returns the number of tests actually added; those already present are not counted.
int import(ResultsDatabase& db, std::vector<StoredTest> tests) {
  std::promise<int> added;
  db.importTests(std::move(tests), [&](int n) { added.set_value(n); });
  return added.get_future().get();
}

// Each database assigns ids of its own, so tests from two folders can only be compared without
// them.
std::vector<StoredTest> withoutIds(std::vector<StoredTest> tests) {
  for (StoredTest& t : tests) t.result.id.reset();
  return tests;
}

// Everything read out of one folder goes into an empty one unchanged, and only once into either.
TEST(ResultsDatabase, ImportedTestsArriveOnceWithTheirRecordings) {
  TempDir tmp;
  ResultsDatabase source(tmp / "a");
  add(source, makeResult(1, kT0 + 500), makeRecording(40));
  // Shares its timestamp with the test before, so telling tests apart by time alone would lose one
  // of the two.
  add(source, makeResult(2, kT0 + 500), makeRecording(41));  // the same moment, other figures
  add(source, makeResult(3, kT0 + 900));
  const std::vector<StoredTest> out = everything(source);
  ASSERT_EQ(out.size(), 3u);
  // The newest test comes first, and it was stored without a recording.
  EXPECT_EQ(out[0].recording, std::nullopt);
  EXPECT_EQ(out[1].recording, makeRecording(41));
  EXPECT_EQ(everything(source, 2), std::vector<StoredTest>(out.begin(), out.begin() + 2)) << "the newest two";

  ResultsDatabase target(tmp / "b");
  EXPECT_EQ(import(target, out), 3);
  // Also checks the order of the two tests at kT0 + 500. Equal times are listed by descending id,
  // so the import has to give the test listed later the lower id.
  EXPECT_EQ(withoutIds(everything(target)), withoutIds(out));
  EXPECT_EQ(import(target, out), 0) << "the same file again";
  EXPECT_EQ(import(source, out), 0) << "back into the folder it came from";
  std::vector<StoredTest> twice = {out[2], out[2]};
  // The new timestamp makes the test unknown to the target. Otherwise both copies would match a
  // stored row and the count would be 0, proving nothing about duplicates within one list.
  twice[0].result.timestamp = kT0 + 1'000;
  twice[1].result.timestamp = kT0 + 1'000;
  EXPECT_EQ(import(target, twice), 1) << "a test listed twice in one file";
  EXPECT_EQ(everything(target).size(), 4u);
}

// An import in parts is one transaction: dropped, it leaves nothing; a test finished meanwhile is
// stored either way, after it; an import left open when the database goes away is dropped.
TEST(ResultsDatabase, AStreamedImportIsStoredWholeOrNotAtAll) {
  TempDir tmp;
  const std::vector<StoredTest> first = {StoredTest{makeResult(1, kT0 + 100), makeRecording(30)},
                                        StoredTest{makeResult(2, kT0 + 200), {}}};
  const std::vector<StoredTest> second = {StoredTest{makeResult(3, kT0 + 300), {}}};
  // Declared outside the block, so they outlive the database whose callbacks refer to them. There
  // are two because a promise can be fulfilled only once.
  std::promise<int> dropped, kept;
  {
    ResultsDatabase db(tmp.path());
    db.beginImport();
    db.importPart(first, {});
    // Does not belong to the import, so dropping the import must not take it along.
    db.addResult(makeResult(9, kT0 + 900));  // finished during the import
    db.importPart(second, {});
    db.endImport(false, [&](int n) { dropped.set_value(n); });
    EXPECT_EQ(dropped.get_future().get(), 0);
    EXPECT_EQ(all(db).size(), 1u) << "only the test finished meanwhile";

    db.beginImport();
    db.importPart(first, {});
    db.importPart(second, {});
    // Duplicates are recognised across parts: five tests are handed over, but the count below is
    // 3.
    db.importPart(first, {});  // the same tests again in a later part
    db.endImport(true, [&](int n) { kept.set_value(n); });
    EXPECT_EQ(kept.get_future().get(), 3);
    // The three imported tests and the one stored during the dropped import.
    EXPECT_EQ(all(db).size(), 4u);

    // No endImport follows, so closing the database has to discard this part instead of committing
    // it.
    db.beginImport();
    db.importPart({StoredTest{makeResult(4, kT0 + 400), {}}}, {});
  }
  ResultsDatabase db(tmp.path());
  EXPECT_EQ(all(db).size(), 4u) << "the import left open was dropped";
}

// Rows and recordings no real test can have, written by a fault or by hand, are left out and
// counted rather than shown as figures.
TEST(ResultsDatabase, DamagedRowsAreLeftOutAndCounted) {
  TempDir tmp;
  {
    ResultsDatabase db(tmp.path());
    // The ids in a new file count from 1, which is why the statements below can name rows 1 to 4
    // directly.
    add(db, makeResult(1, kT0 + 100));
    add(db, makeResult(2, kT0 + 200));
    add(db, makeResult(3, kT0 + 300), makeRecording(30));
    add(db, makeResult(4, kT0 + 400), makeRecording(30));
  }
  // The block above has closed the database, so these edits reach the file with no other
  // connection open. Rows 1 and 2 get impossible figures, while rows 3 and 4 stay sound and only
  // their recordings are damaged.
  ASSERT_EQ(sqlValue(tmp.path(), "UPDATE results SET wpm = -1294967296 WHERE id = 1"), "");
  ASSERT_EQ(sqlValue(tmp.path(), "UPDATE results SET accuracy = 1180 WHERE id = 2"), "");
  // Three characters remain, but the keystrokes reach position 29.
  ASSERT_EQ(sqlValue(tmp.path(), "UPDATE recordings SET text = 'zzz' WHERE resultId = 4"), "");
  // Deletions that cannot be unpacked: the keys stay, the deletions read as not kept.
  ASSERT_EQ(sqlValue(tmp.path(), "UPDATE recordings SET corrections = x'0105' WHERE resultId = 3"), "");
  ResultsDatabase db(tmp.path());
  const auto rows = all(db);
  EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{4, 3}));
  // Only the two bad rows count, not the damaged recordings. This is checked after a single read,
  // before the same rows are walked again below.
  EXPECT_EQ(db.damagedRowsSkipped(), 2u);
  const auto tests = everything(db);
  ASSERT_EQ(tests.size(), 2u);
  EXPECT_FALSE(tests[0].recording.has_value()) << "keys that do not fit the stored text";
  // Damage is contained to the smallest part: a bad text costs the whole recording, while bad
  // deletions cost only the deletions.
  ASSERT_TRUE(tests[1].recording.has_value());
  EXPECT_FALSE(tests[1].recording->corrections.has_value()) << "damaged deletions";
  EXPECT_EQ(tests[1].recording->keystrokes, makeRecording(30).keystrokes);
  EXPECT_FALSE(recordingOf(db, 4).has_value());
}

// A file written before recordings were kept: its rows stay as they were and new rows gain recordings.
TEST(ResultsDatabase, AFirstVersionFileIsUpgradedInPlace) {
  TempDir tmp;
  std::vector<TestResult> old;
  {
    ResultsDatabase db(tmp.path());
    for (int n = 0; n < 3; ++n) {
      TestResult r = makeResult(n, kT0 + 100 + n);
      r.id = add(db, r);
      // Inserting at the front keeps the list newest first, the order in which all() returns rows.
      old.insert(old.begin(), r);
    }
  }
  // Exactly what the first version left: the results table and its indices, version 1.
  ASSERT_EQ(sqlValue(tmp.path(), "DROP TABLE recordings"), "");
  ASSERT_EQ(sqlValue(tmp.path(), "PRAGMA user_version = 1"), "");
  // Confirms that the table is really gone, since sqlValue gives "" for the DROP either way.
  ASSERT_EQ(sqlValue(tmp.path(), "SELECT count(*) FROM sqlite_master WHERE name = 'recordings'"), "0");

  ResultsDatabase db(tmp.path());
  EXPECT_EQ(all(db), old);
  for (const TestResult& r : old) EXPECT_EQ(recordingOf(db, *r.id), std::nullopt);
  TestResult fresh = makeResult(9, kT0 + 200);
  const TestRecording rec = makeRecording(50);
  fresh.id = add(db, fresh, rec);
  // The upgrade must keep the id sequence, so the new row gets an id above the newest old one.
  EXPECT_GT(*fresh.id, *old.front().id);
  EXPECT_EQ(recordingOf(db, *fresh.id), rec);
  // The flush makes sure pending work is finished before the file is read over a second
  // connection.
  db.flush();
  EXPECT_EQ(sqlValue(tmp.path(), "PRAGMA user_version"), "3");
}

// A file of the second version kept recordings without their deletions: they stay, saying their
// deletions were not kept (not that there were none), and new recordings keep theirs.
TEST(ResultsDatabase, ASecondVersionFileIsUpgradedInPlace) {
  TempDir tmp;
  std::int64_t oldId = 0;
  TestRecording old = makeRecording(30);
  // Stored with a deletion on purpose: removing the column below loses it, so the expected
  // recording after the upgrade has none.
  old.corrections = std::vector<Correction>{{12.5, 1}};
  {
    ResultsDatabase db(tmp.path());
    oldId = add(db, makeResult(1, kT0 + 100), old);
  }
  // Exactly what the second version left: recordings of text and keys alone, version 2.
  ASSERT_EQ(sqlValue(tmp.path(), "ALTER TABLE recordings DROP COLUMN corrections"), "");
  ASSERT_EQ(sqlValue(tmp.path(), "PRAGMA user_version = 2"), "");
  ASSERT_EQ(sqlValue(tmp.path(), "SELECT count(*) FROM pragma_table_info('recordings') WHERE name = 'corrections'"), "0");

  ResultsDatabase db(tmp.path());
  TestRecording keysOnly = old;
  // An unset value means the deletions are unknown, while an empty list means there were none. The
  // upgrade must produce the first, and `none` below checks the second.
  keysOnly.corrections.reset();
  EXPECT_EQ(recordingOf(db, oldId), keysOnly);
  TestRecording fresh = makeRecording(20);
  fresh.corrections = std::vector<Correction>{{3.25, 1}, {40, 5}};
  TestRecording none = makeRecording(10);
  none.corrections = std::vector<Correction>{};
  const std::int64_t freshId = add(db, makeResult(2, kT0 + 200), fresh);
  const std::int64_t noneId = add(db, makeResult(3, kT0 + 300), none);
  EXPECT_EQ(recordingOf(db, freshId), fresh);
  EXPECT_EQ(recordingOf(db, noneId), none) << "no deletions is kept as none, not as unknown";
  const std::vector<StoredTest> tests = everything(db);
  ASSERT_EQ(tests.size(), 3u);
  // Newest first, the recordings are `none` at 300, `fresh` at 200 and the upgraded one at 100.
  EXPECT_EQ(tests[1].recording, fresh);
  EXPECT_EQ(tests[2].recording, keysOnly);
  db.flush();
  EXPECT_EQ(sqlValue(tmp.path(), "PRAGMA user_version"), "3");
}

TEST(ResultsDatabase, NewestFirstAndHigherIdFirstOnEqualTimestamps) {
  TempDir tmp;
  ResultsDatabase db(tmp.path(), Durability::Normal);
  const std::vector<std::int64_t> stamps = {300, 100, 300, 200, 100, 300};
  for (std::size_t i = 0; i < stamps.size(); ++i) db.addResult(makeResult(static_cast<int>(i), kT0 + stamps[i]));
  // Issued after the insertions without waiting for them, so it must see every one.
  const auto rows = all(db);
  // Ids follow insertion, so 300 belongs to ids 1, 3 and 6, 200 to id 4 and 100 to ids 2 and 5.
  // Within one timestamp the higher id comes first, giving 6, 3, 1, then 4, then 5, 2.
  EXPECT_EQ(idsOf(rows), (std::vector<std::int64_t>{6, 3, 1, 4, 5, 2}));
  std::promise<std::vector<TestResult>> recent;
  db.recentResults(2, [&](std::vector<TestResult> v) { recent.set_value(std::move(v)); });
  EXPECT_EQ(idsOf(recent.get_future().get()), (std::vector<std::int64_t>{6, 3}));
}

TEST(ResultsDatabase, LimitsKeepTheNewestRows) {
  TempDir tmp;
  ResultsDatabase db(tmp.path(), Durability::Normal);
  // 7919 shares no factor with 6000, so the remainders take each value from 0 to 5999 once. All
  // timestamps are distinct, and rows are not inserted in time order, so a limit applied by
  // insertion order would fail.
  for (int i = 0; i < 6000; ++i) db.addResult(makeResult(i, 1'700'000'000'000 + (i * 7919) % 6000 * 1000, 2));
  std::promise<std::vector<TestResult>> defaults, recent;
  db.allResults([&](std::vector<TestResult> v) { defaults.set_value(std::move(v)); });
  db.recentResults([&](std::vector<TestResult> v) { recent.set_value(std::move(v)); });
  const auto rows = defaults.get_future().get();
  // Without a limit the answer stops at 2000 rows, those from second 5999 down to second 4000.
  ASSERT_EQ(rows.size(), 2000u);
  EXPECT_EQ(rows.front().timestamp, 1'700'000'000'000 + 5999 * 1000);
  EXPECT_EQ(rows.back().timestamp, 1'700'000'000'000 + 4000 * 1000) << "the oldest 4,000 are left out";
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.timestamp > b.timestamp; }));
  EXPECT_EQ(recent.get_future().get().size(), 50u);
  const auto progress = all(db, 5000);
  ASSERT_EQ(progress.size(), 5000u);
  // The newest 5000 rows run from second 5999 down to second 1000.
  EXPECT_EQ(progress.back().timestamp, 1'700'000'000'000 + 1000 * 1000);
  EXPECT_EQ(all(db, 10'000).size(), 6000u);
  // A limit of 0 means no rows, not unlimited rows.
  EXPECT_TRUE(all(db, 0).empty());
}

TEST(ResultsDatabase, ClearRemovesEveryRowAndIdsAreNotReused) {
  TempDir tmp;
  ResultsDatabase db(tmp.path());
  add(db, makeResult(1, kT0 + 10));
  const std::int64_t last = add(db, makeResult(2, kT0 + 20));
  std::promise<void> cleared;
  db.clearResults([&] { cleared.set_value(); });
  cleared.get_future().get();
  EXPECT_TRUE(all(db).empty());
  // Even with the table empty, the next id must exceed the last one given out; a plain SQLite
  // rowid would start again at 1. The timestamp is older than both cleared rows, so the id cannot
  // depend on it.
  EXPECT_GT(add(db, makeResult(3, kT0 + 5)), last);
  EXPECT_EQ(all(db).size(), 1u);
}

TEST(ResultsDatabase, FileCarriesSchemaVersionWalAndIndices) {
  TempDir tmp;
  { ResultsDatabase db(tmp.path()); add(db, makeResult(1, kT0 + 1)); }
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((tmp / kResultsFile).c_str(), &raw), SQLITE_OK);
  auto single = [raw](const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr);
    std::string out = sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
    sqlite3_finalize(stmt);
    return out;
  };
  EXPECT_EQ(single("PRAGMA user_version"), "3");
  // WAL mode is recorded in the file, so even this separate connection reports it.
  EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
  for (const char* column : {"timestamp", "mode", "wpm"}) {
    // Lists every column of every index on the table and counts the matches, so a missing index
    // gives 0 and a duplicate one gives 2.
    const std::string sql = std::string("SELECT count(*) FROM pragma_index_list('results') l, pragma_index_info(l.name) i "
                                        "WHERE i.name = '") + column + "'";
    EXPECT_EQ(single(sql.c_str()), "1") << column;
  }
  sqlite3_close(raw);
}

// While alive, SQLite's "unix-none" VFS is the default: it has no shared memory, so SQLite refuses WAL on
// it as it does on file systems that cannot share memory between processes.
class VfsWithoutSharedMemory {
 public:
  // Finding a VFS by a null name gives the current default, which is remembered here for the
  // destructor. The default applies to the whole process, and a database is affected only if it is
  // opened during this object's lifetime.
  VfsWithoutSharedMemory() : previous_(sqlite3_vfs_find(nullptr)) {
    sqlite3_vfs_register(sqlite3_vfs_find("unix-none"), 1);
  }
  ~VfsWithoutSharedMemory() { sqlite3_vfs_register(previous_, 1); }
  // A copy would restore the default a second time, possibly while the other object still needs it
  // changed.
  VfsWithoutSharedMemory(const VfsWithoutSharedMemory&) = delete;
  VfsWithoutSharedMemory& operator=(const VfsWithoutSharedMemory&) = delete;

 private:
  sqlite3_vfs* previous_;
};

TEST(ResultsDatabase, WithoutWalTheRollbackJournalKeepsEveryResult) {
  // This VFS exists only in SQLite builds for Unix, and without it the test would prove nothing.
  ASSERT_NE(sqlite3_vfs_find("unix-none"), nullptr);
  TempDir tmp;
  std::vector<TestResult> stored;  // newest first
  {
    // Each database below is created and destroyed inside this object's scope, so none changes
    // over to the normal VFS half-way.
    VfsWithoutSharedMemory noWal;
    int n = 0;
    // Both durability settings use the same file, so the second pass also reads back the rows of
    // the first: two rows, then four.
    for (Durability durability : {Durability::Full, Durability::Normal}) {
      ResultsDatabase db(tmp.path(), durability);
      for (int i = 0; i < 2; ++i, ++n) {
        TestResult r = makeResult(n, kT0 + 1'000 + n);
        r.id = add(db, r);
        ASSERT_GT(*r.id, 0);
        stored.insert(stored.begin(), r);
      }
      EXPECT_EQ(all(db), stored);
    }
  }
  // Bytes 18 and 19 of an SQLite header are the write and read format versions: 1 stands for the
  // rollback journal, 2 for WAL. The length is given with the expected string to compare both
  // bytes.
  const std::string header = readText(tmp / kResultsFile).substr(18, 2);
  EXPECT_EQ(header, std::string("\x01\x01", 2)) << "the file stays in rollback-journal format";
  EXPECT_FALSE(fs::exists(tmp / (std::string(kResultsFile) + "-wal")));
  ResultsDatabase db(tmp.path());
  EXPECT_EQ(all(db), stored) << "read back where WAL works again";
}

TEST(ResultsDatabase, UnusableDatabasesGiveEmptyAnswersAndStayUntouched) {
  TempDir tmp;
  // Does not begin with SQLite's header text, so SQLite does not accept it as a database.
  const std::string garbage(8192, '\x5a');
  struct Case {
    const char* name;
    fs::path dir;
  };
  std::vector<Case> cases;
  writeText(tmp / "file", "");
  cases.push_back({"a file where the folder should be", tmp / "file" / "data"});
  fs::create_directories(tmp / "damaged");
  writeText(tmp / "damaged" / kResultsFile, garbage);
  cases.push_back({"a damaged file", tmp / "damaged"});
  fs::create_directories(tmp / "newer");
  {
    sqlite3* raw = nullptr;
    sqlite3_open((tmp / "newer" / kResultsFile).c_str(), &raw);
    // One above the version 3 that this program writes, so its layout is unknown and it must not
    // be altered.
    sqlite3_exec(raw, "PRAGMA user_version = 4", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
  }
  cases.push_back({"a schema from a newer program", tmp / "newer"});
  if (geteuid() != 0) {  // root writes through permissions
    fs::create_directories(tmp / "readonly");
    // Mode 0500 lets the owner list and enter the folder but not create files in it.
    chmod((tmp / "readonly").c_str(), 0500);
    cases.push_back({"a read-only folder", tmp / "readonly"});
  }

  for (const Case& c : cases) {
    ResultsDatabase db(c.dir);
    EXPECT_EQ(add(db, makeResult(1, kT0 + 1)), -1) << c.name;
    EXPECT_TRUE(all(db).empty()) << c.name;
    std::promise<void> cleared;
    db.clearResults([&] { cleared.set_value(); });
    // The callback has to be called even when there is nothing to clear, or this wait would never
    // end.
    cleared.get_future().get();
    // Adding without a callback and flushing must return normally too.
    db.addResult(makeResult(2, kT0 + 2));
    db.flush();
  }
  EXPECT_EQ(readText(tmp / "damaged" / kResultsFile), garbage);
  EXPECT_FALSE(fs::exists(tmp / "readonly" / kResultsFile));
  // Gives back write permission so that the folder can be cleaned up. Run as root, the folder was
  // never created, and the failed call has no effect.
  chmod((tmp / "readonly").c_str(), 0700);
}

// A writer killed right after acknowledgements keeps every acknowledged row with its recording, and
// a sound file.
TEST(ResultsDatabase, AKilledProcessKeepsEveryAcknowledgedRow) {
  TempDir tmp;
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Forked before any database exists, because a worker thread or an open SQLite connection must
  // not be carried into a child.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    ResultsDatabase db(tmp.path());
    for (int n = 0;; ++n) {
      // The id is sent from the callback, so the parent learns of a row only once the database has
      // reported it stored. Using _exit leaves without running the test program's own cleanup in
      // the child.
      db.addResult(makeResult(n, kT0 + 1'000'000 + n, 60), makeRecording(300 + n), [fd = pipeFds[1]](std::int64_t id) {
        if (write(fd, &id, sizeof id) != sizeof id) _exit(1);
      });
      // Flushing after every fourth insertion keeps the queue from growing without bound, while
      // the kill can still fall among unfinished ones.
      if (n % 4 == 3) db.flush();  // a few insertions in flight at any moment
    }
  }
  // With the parent's copy of the write end closed, read reports the end of the pipe if the child
  // dies early, instead of blocking forever.
  close(pipeFds[1]);
  std::vector<std::int64_t> acknowledged;
  while (acknowledged.size() < 25) {
    std::int64_t id = 0;
    if (read(pipeFds[0], &id, sizeof id) != sizeof id) break;
    acknowledged.push_back(id);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeFds[0]);
  // Proves that the child was still writing when killed; leaving through _exit would count as a
  // normal exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(acknowledged.size(), 25u);
  EXPECT_EQ(std::count(acknowledged.begin(), acknowledged.end(), -1), 0);

  // The file is checked over a plain connection first, so SQLite's own recovery is tested before
  // ResultsDatabase opens it.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((tmp / kResultsFile).c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &check, nullptr);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(raw);

  ResultsDatabase db(tmp.path());
  std::map<std::int64_t, TestResult> stored;
  // The limit is far above what the child can have written, as the default could leave out
  // acknowledged rows.
  for (TestResult& r : all(db, 1'000'000)) stored.emplace(*r.id, std::move(r));
  for (std::int64_t id : acknowledged) {
    ASSERT_TRUE(stored.count(id)) << "acknowledged row " << id << " is missing";
    // The child started with an empty file and n = 0, so row `id` was made from n = id - 1. Row
    // 25, for example, comes from makeResult(24) with a recording of 324 characters.
    TestResult expected = makeResult(static_cast<int>(id - 1), kT0 + 1'000'000 + id - 1, 60);
    expected.id = id;
    EXPECT_EQ(stored.at(id), expected);
    EXPECT_EQ(recordingOf(db, id), makeRecording(300 + static_cast<int>(id - 1))) << "row " << id;
  }
  // Every row stored, acknowledged or not, has its recording: the two are written together.
  EXPECT_EQ(sqlValue(tmp.path(), "SELECT count(*) FROM results r LEFT JOIN recordings k ON k.resultId = r.id "
                                 "WHERE k.resultId IS NULL"),
            "0");
}

}  // namespace
}  // namespace quillow::storage::testing
