// SPDX-License-Identifier: GPL-3.0-or-later
// The preference document on disk, the fallback store, ordering of queued work, and crash safety.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "preference_store.hpp"
#include "formats/json_forms.hpp"
#include "temp_dir.hpp"

namespace quillow::storage::testing {
namespace {

namespace fs = std::filesystem;
using Backend = PreferenceStore::Backend;

// Blocks until the callback has delivered, so the promise captured by reference outlives its use.
// The callback has to run exactly once: a second set_value throws, and with none the wait never
// ends.
PreferenceStore::Values readNow(PreferenceStore& store, std::vector<std::string> keys) {
  std::promise<PreferenceStore::Values> got;
  store.readAll(std::move(keys), [&](PreferenceStore::Values v) { got.set_value(std::move(v)); });
  return got.get_future().get();
}

// Builds a paused session with 14 characters typed and a 15th key that was wrong. Positions 0 to
// 13 are correct. The key at position 14, a space in the indentation, was typed as x, so
// typedLength stays at 14 while there are 15 keystrokes.
Json resumeRecord(bool source) {
  SessionSnapshot snap;
  snap.mode = source ? Mode::CodeLab : Mode::Bible;
  snap.target = U"fn main() {\n    println!(\"héllo 🌍\");\n}";
  snap.typedLength = 14;
  for (std::size_t i = 0; i < 15; ++i) snap.keystrokes.push_back({i * 101.5, i, snap.target[i], snap.target[i], true});
  // The loop marked every key correct. Typed character, correct flag and errors must change
  // together, or the snapshot would contradict itself.
  snap.keystrokes.back().typed = U'x';
  snap.keystrokes.back().correct = false;
  snap.errors = U"x";
  snap.status = Status::Paused;
  snap.pauseStart = 9'000;
  // The mode chosen above has to match the kind of reference attached here: CodeLab goes with a
  // SourceRef, Bible with a BibleRef.
  if (source) return resumeRecordToJson({snap, SourceRef{"/home/u/proj", "src/main.rs", "main.rs"}});
  return resumeRecordToJson({snap, BibleRef{"PSA", 119}});
}

// One value for every key the program stores, as the program writes them.
std::vector<std::pair<std::string, Json>> everyKey() {
  // The values include cases that are easily lost: a zero, a false, an empty string, non-ASCII
  // paths and a key with a NUL inside it. That key needs its length of 20 (4 for "dir:", 12 for
  // the path, 1 for the NUL, 3 for "src"), since without it the string would end at the NUL.
  return {
      {"settings", Json::parse(R"({"mode":"words","wordsOption":50,"smoothCaret":false,"customText":""})")},
      {"keyStats", Json::parse(R"({"a":{"char":"a","hits":12,"misses":0,"totalTimeMs":1530.5,"samples":9}})")},
      {"favorites", Json::parse(R"([{"text":"Be.","author":"Unknown","words":1,"length":"short"}])")},
      {"personalBest", 0},
      {"resume:source", resumeRecord(true)},
      {"resume:bible", resumeRecord(false)},
      {"treeExpanded", Json{{"proj:/home/u/proj", true}, {std::string("dir:/home/u/proj\0src", 20), false}}},
      {"projectPaths", Json::array({"/home/u/proj", "/srv/ünïcode"})},
      {"lastSource", Json{{"rootPath", "/home/u/proj"}, {"rel", "src/main.rs"}}},
  };
}

// Runs each case on both backends; the fallback is forced by a file where the data folder should be.
class BothBackends : public ::testing::TestWithParam<Backend> {
 protected:
  // In the fallback case "blocked" is a regular file, so no folder can be created beneath it and
  // the store cannot use its document there. This works for root too, which a permission bit would
  // not stop.
  fs::path dataDir() {
    if (GetParam() == Backend::File) return tmp / "data";
    writeText(tmp / "blocked", "not a folder");
    return tmp / "blocked" / "data";
  }
  fs::path fallbackDir() const { return tmp / "state"; }
  // Belongs to the fixture, so it outlives the stores, which are locals of the test bodies and may
  // still be writing while they are destroyed.
  TempDir tmp;
};

// The first store is never flushed: leaving its scope has to write out everything queued before
// the second store opens the same folders.
TEST_P(BothBackends, EveryKeyRoundTripsAcrossRuns) {
  const fs::path data = dataDir();
  {
    PreferenceStore store(data, fallbackDir());
    for (const auto& [key, value] : everyKey()) store.setPreference(key, value);
    EXPECT_EQ(store.backend(), GetParam());
  }
  PreferenceStore next(data, fallbackDir());
  // A key that was never stored is requested as well. The result must still hold an entry for it,
  // with null as its value, because at() throws for a missing key.
  std::vector<std::string> keys{"never-written"};
  for (const auto& [key, value] : everyKey()) keys.push_back(key);
  const auto read = readNow(next, keys);
  for (const auto& [key, value] : everyKey()) EXPECT_EQ(read.at(key), value) << key;
  EXPECT_TRUE(read.at("never-written").is_null());
}

TEST_P(BothBackends, FalsyValuesReadAsStoredAndNullReadsAsAbsent) {
  PreferenceStore store(dataDir(), fallbackDir());
  // 5 is stored before each value, so a write skipped because its value looks empty would show up
  // as 5 instead. Null is the exception in meaning: it reads back just like a key that was never
  // set.
  for (const Json& value : {Json(0), Json(false), Json(""), Json::array(), Json::object(), Json(nullptr)}) {
    store.setPreference("personalBest", 5);
    store.setPreference("personalBest", value);
    const Json read = readNow(store, {"personalBest"}).at("personalBest");
    EXPECT_EQ(read, value) << value.dump();
  }
}

TEST_P(BothBackends, QueuedWritesApplyInCallOrderAndTheLastOneStays) {
  const fs::path data = dataDir();
  {
    PreferenceStore store(data, fallbackDir());
    std::vector<Json> seen;
    for (int i = 1; i <= 40; ++i) {
      store.setPreference("settings", Json{{"fontSize", i}});
      // Reads are queued between the writes, after 10, 20, 30 and 40. Each must report the value
      // written just before it, not the final one.
      if (i % 10 == 0) store.readAll({"settings"}, [&seen](PreferenceStore::Values v) { seen.push_back(v["settings"]); });
    }
    // The callbacks fill `seen`, which is declared after the store and so destroyed before it. The
    // flush must therefore wait for queued reads as well as writes, both for the checks below and
    // so that no callback runs after `seen` is gone.
    store.flush();
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i]["fontSize"], (i + 1) * 10) << "a read sees every earlier write";
  }
  PreferenceStore next(data, fallbackDir());
  EXPECT_EQ(readNow(next, {"settings"}).at("settings"), (Json{{"fontSize", 40}}));
}

// The generator turns the parameter into a readable suffix, so a failure names the backend instead
// of an index.
INSTANTIATE_TEST_SUITE_P(PreferenceStore, BothBackends, ::testing::Values(Backend::File, Backend::Fallback),
                         [](const auto& info) { return info.param == Backend::File ? "File" : "Fallback"; });

// --- the file backend ---

TEST(PreferenceFile, IsOneJsonObjectOfKeyToValue) {
  TempDir tmp;
  PreferenceStore store(tmp.path(), tmp / "state");
  store.setPreference("personalBest", 87);
  store.setPreference("settings", Json{{"theme", "matrix"}});
  // Replaces 87, so the document must hold the key once, with 91.
  store.setPreference("personalBest", 91);
  store.flush();
  // The text is parsed before comparing, so whitespace in the file does not matter.
  EXPECT_EQ(Json::parse(readText(tmp / "prefs.json")),
            Json::parse(R"({"personalBest": 91, "settings": {"theme": "matrix"}})"));
  EXPECT_FALSE(fs::exists(tmp / "state")) << "the fallback is not touched while the file works";
}

TEST(PreferenceFile, TextThatIsNotUtf8DoesNotStopLaterWrites) {
  TempDir tmp;
  {
    PreferenceStore store(tmp.path(), tmp / "state");
    // The byte 0xFF never occurs in UTF-8, and the JSON library by default throws when it has to
    // write such a string. As all keys share one document, one bad string could otherwise block
    // the saving of every other key.
    store.setPreference("lastSource", Json{{"rootPath", "/p\xff"}, {"rel", "a"}});
    store.setPreference("personalBest", 64);
  }
  PreferenceStore next(tmp.path(), tmp / "state");
  const auto read = readNow(next, {"lastSource", "personalBest"});
  EXPECT_EQ(read.at("personalBest"), 64);
  // Only the bad byte is replaced, by U+FFFD. The "/p" before it survives.
  EXPECT_EQ(read.at("lastSource")["rootPath"], "/p\uFFFD");
}

TEST(PreferenceFile, DamagedDocumentsAreSetAsideUntouched) {
  TempDir tmp;
  // Being valid JSON is not enough: an array, a null and a bare string parse, yet count as damaged
  // because the top level must be an object. The other cases are a cut-off object, an empty file
  // and text after the closing brace.
  const std::vector<std::string> damaged = {R"({"settings": {"mode": "wo)", "[1, 2]", "", "null", "\"text\"",
                                            "{\"a\":1} trailing"};
  for (const std::string& text : damaged) {
    // Overwrites the sound document left by the previous pass, so each store starts from exactly
    // one damaged text.
    writeText(tmp / "prefs.json", text);
    PreferenceStore store(tmp.path(), tmp / "state");
    EXPECT_EQ(store.backend(), Backend::File);
    EXPECT_TRUE(readNow(store, {"settings"}).at("settings").is_null()) << text;
    store.setPreference("personalBest", 3);
    store.flush();
    // The new document holds just the key written now; nothing is salvaged from the damaged one.
    EXPECT_EQ(Json::parse(readText(tmp / "prefs.json")), (Json{{"personalBest", 3}}));
  }
  // Every damaged version is still there, byte for byte, under its own dated name.
  std::multiset<std::string> kept;
  // Directory order is unspecified, so the contents are compared as a multiset. The six files are
  // set aside in quick succession, and two sharing a name would leave one text missing here.
  for (const auto& entry : fs::directory_iterator(tmp.path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.json.damaged-")) kept.insert(readText(entry.path()));
  }
  EXPECT_EQ(kept, std::multiset<std::string>(damaged.begin(), damaged.end()));

  // A sound document is read, not moved.
  PreferenceStore again(tmp.path(), tmp / "state");
  EXPECT_EQ(readNow(again, {"personalBest"}).at("personalBest"), 3);
  // Six damaged files plus prefs.json make seven entries, which also rules out leftover temporary
  // files and a seventh file set aside.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()),
            static_cast<long>(damaged.size()) + 1);
}

TEST(PreferenceFile, LeavesNoTemporaryFilesAndClearsThoseOfACrash) {
  TempDir tmp;
  writeText(tmp / "prefs.json", R"({"personalBest": 12})");
  // Stands for a write that was cut off: a half-written document under a temporary name. It must
  // be deleted, never taken for the preferences.
  writeText(tmp / "prefs.json.tmp-Ab12Cd", R"({"personalBest": 1)");
  PreferenceStore store(tmp.path(), tmp / "state");
  store.setPreference("settings", Json::object());
  store.flush();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(tmp.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
  // 12 comes from the real document; the truncated leftover would have suggested 1.
  EXPECT_EQ(readNow(store, {"personalBest"}).at("personalBest"), 12);
}

// Readers during the writes, and the file left by a writer killed mid-way, see the old or the new
// document, never a torn one.
TEST(PreferenceFile, WritesAreNeverSeenTornNorLeftTornByAKill) {
  TempDir tmp;
  // Large enough that rewriting the file in place would often be caught half done by the reader.
  const std::string payload(300'000, 'q');
  // Each text ends in its own number, so n = 7 requires the payload followed by "7". This exposes
  // a mix of two writes even where it happens to parse. With exceptions turned off, a parse
  // failure gives a value that is not an object, and so returns false.
  auto sound = [&payload](const std::string& text) {
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("payload")) return false;
    const Json& written = doc["payload"];
    return written["text"] == payload + std::to_string(written["n"].get<int>());
  };
  // The rounds share one folder, so the second and third writers open the document that a killed
  // writer left behind.
  for (int round = 0; round < 3; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The store is created after the fork because threads do not carry over into a child
      // process. The loop never ends, so the child cannot fall through into the rest of the test
      // run.
      PreferenceStore store(tmp.path(), tmp / "state");
      for (int i = 0;; ++i) {
        store.setPreference("payload", Json{{"n", i}, {"text", payload + std::to_string(i)}});
        store.flush();
      }
    }
    // Waits up to 5 seconds (500 times 10 ms) for the first document. Later rounds find one
    // already there and do not wait.
    for (int wait = 0; wait < 500 && !fs::exists(tmp / "prefs.json"); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int reads = 0, torn = 0;
    // The rounds last 150, 187 and 224 ms, so that the kill lands at different points of a write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150 + round * 37);
    while (std::chrono::steady_clock::now() < until) {
      ++reads;
      torn += !sound(readText(tmp / "prefs.json"));
    }
    // SIGKILL cannot be caught, so no destructor or flush runs. Waiting for the child ensures it
    // is gone before the file is read for the last time.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(torn, 0) << "round " << round << ": " << torn << " of " << reads << " reads were torn";
    EXPECT_TRUE(sound(readText(tmp / "prefs.json"))) << "round " << round << " after the kill";
  }
}

// --- the fallback store ---

TEST(FallbackFolder, OwnVariableThenXdgStateThenHome) {
  const char* names[] = {"QUILLOW_STATE_DIR", "XDG_STATE_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved;
  // The values are copied into strings because a pointer from getenv may no longer hold once the
  // variable is changed.
  for (const char* name : names) saved.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
  // A nullptr means the variable is unset, while "" means it is set but empty.
  struct Case {
    const char* own;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The own variable is used as it stands, while the other two get a subfolder appended. An empty
  // own variable falls through to the next, and with none set the result is an empty path.
  for (const Case& c : {Case{"/t/own", "/t/xdg", "/t/home", "/t/own"}, Case{"", "/t/xdg", "/t/home", "/t/xdg/quillow"},
                        Case{nullptr, nullptr, "/t/home", "/t/home/.local/state/quillow"},
                        Case{nullptr, nullptr, nullptr, ""}}) {
    const char* values[] = {c.own, c.xdg, c.home};
    for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    EXPECT_EQ(defaultFallbackDir(), fs::path(c.expected));
  }
  // The checks above are EXPECTs, which do not leave the test, so the environment is restored even
  // after a failure.
  for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
}

class FallbackStore : public ::testing::Test {
 protected:
  void SetUp() override { writeText(tmp / "blocked", ""); }
  fs::path data() const { return tmp / "blocked" / "quillow"; }
  fs::path state() const { return tmp / "state"; }

  // Raw access to the fallback file, as another program would see it.
  void put(const std::string& name, const std::string& text) {
    // Opening creates a missing file but no table, so a store must already have created the
    // `entries` table in state().
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((state() / kFallbackFile).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO entries(name, value) VALUES(?1, ?2)", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, text.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  std::optional<std::string> get(const std::string& name) {
    sqlite3* db = nullptr;
    sqlite3_open((state() / kFallbackFile).c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE name = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    std::optional<std::string> out;
    // Copies the text, because SQLite's pointer dies with the statement. No row leaves `out`
    // empty, which differs from an entry holding an empty text.
    if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
  }

  TempDir tmp;
};

TEST_F(FallbackStore, EntriesAreNamedWithThePrefixAndHoldJsonText) {
  PreferenceStore store(data(), state());
  store.setPreference("personalBest", 87);
  store.setPreference("lastSource", Json{{"rootPath", "/p"}, {"rel", "a.c"}});
  store.flush();
  EXPECT_EQ(store.backend(), Backend::Fallback);
  EXPECT_EQ(get("quillow:personalBest"), "87");
  // rootPath stays ahead of rel, so keys keep the order they were inserted in; sorting would put
  // rel first.
  EXPECT_EQ(get("quillow:lastSource"), R"({"rootPath":"/p","rel":"a.c"})");
  EXPECT_EQ(get("personalBest"), std::nullopt);
  EXPECT_FALSE(fs::exists(data()));
}

TEST_F(FallbackStore, UnreadableEntriesReadAsNull) {
  PreferenceStore create(data(), state());
  ASSERT_EQ(create.backend(), Backend::Fallback);  // opening creates the fallback file
  put("quillow:settings", R"({"mode": "words")");
  put("quillow:keyStats", "");
  put("quillow:favorites", "[1, 2] x");
  put("personalBest", "5");  // no prefix: not ours
  put("quillow:treeExpanded", R"({"proj:/p": true})");
  // A second store is opened after the raw writes, so the answers come from the file and not from
  // anything the first one might hold.
  PreferenceStore store(data(), state());
  const auto read = readNow(store, {"settings", "keyStats", "favorites", "personalBest", "treeExpanded"});
  for (const char* key : {"settings", "keyStats", "favorites", "personalBest"})
    EXPECT_TRUE(read.at(key).is_null()) << key;
  // One unreadable entry does not affect the others.
  EXPECT_EQ(read.at("treeExpanded"), (Json{{"proj:/p", true}}));
}

TEST_F(FallbackStore, TheNextRunTriesTheFileAgainWithoutMigrating) {
  {
    PreferenceStore store(data(), state());
    store.setPreference("personalBest", 87);
    EXPECT_EQ(store.backend(), Backend::Fallback);
  }
  // With the file gone, the folder and its parent can be created, so the next store gets its
  // document.
  fs::remove(tmp / "blocked");
  PreferenceStore store(data(), state());
  EXPECT_EQ(store.backend(), Backend::File);
  // The 87 stays behind in the fallback and is not carried over.
  EXPECT_TRUE(readNow(store, {"personalBest"}).at("personalBest").is_null());
  store.setPreference("personalBest", 90);
  store.flush();
  EXPECT_EQ(Json::parse(readText(data() / "prefs.json")), (Json{{"personalBest", 90}}));
}

TEST_F(FallbackStore, WithNowhereToWriteReadsAreNullAndNothingFails) {
  writeText(tmp / "state-blocked", "");
  PreferenceStore store(data(), tmp / "state-blocked" / "x");
  store.setPreference("personalBest", 87);
  // With both places blocked the write is dropped, not kept in memory, so even the store that took
  // it reads null.
  EXPECT_TRUE(readNow(store, {"personalBest"}).at("personalBest").is_null());
  EXPECT_EQ(store.backend(), Backend::Fallback);
}

}  // namespace
}  // namespace quillow::storage::testing
