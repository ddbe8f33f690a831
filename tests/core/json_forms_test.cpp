// SPDX-License-Identifier: GPL-3.0-or-later
// Stored forms of key statistics, favourites and results.
#include <gtest/gtest.h>

#include "formats/json_forms.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Checks that key statistics, favourites, results, session snapshots and resume records survive
// the trip to stored JSON and back, and that damaged JSON is refused. Collections of independent
// entries (statistics, favourites) drop a bad entry and keep the rest, while a result, snapshot or
// resume record is refused whole and reads as an empty optional. The damage tests take one good
// record, change a single place in a copy and read it again, so a refusal points at that place.
// The snapshot and resume tests share one sample, whose target, typed length and keystrokes must
// keep agreeing with each other.
TEST(JsonForms, KeyStatsKeepTheirOrderAndSkipDamagedEntries) {
  const Json stored = Json::parse(R"({"b":{"char":"b","hits":3,"misses":1,"totalTimeMs":250.5,"samples":2},
    "5":{"hits":1},"ab":{"hits":9},"x":"bad","é":{"hits":"many","misses":2}})");
  std::size_t skipped = 0;
  // Three of the five entries are dropped and counted. The entry for 5 has hits alone and still
  // passes, so an absent count is not damage, whereas one of the wrong type is.
  const KeyStatsMap stats = keyStatsFromJson(stored, &skipped);
  std::u32string order;
  for (const auto& [ch, e] : stats.entries()) order += ch;
  // The JSON text lists b before 5, yet 5 comes out first: the map's order is not the order of the
  // stored text.
  EXPECT_EQ(order, U"5b");
  EXPECT_EQ(skipped, 3u) << "a two-character key, a string, a count that is not a number";
  EXPECT_EQ(*stats.find(U'b'), (KeyStats{U'b', 3, 1, 250.5, 2}));
  EXPECT_EQ(keyStatsFromJson(keyStatsToJson(stats)), stats);
  // The wrong kind of container gives an empty map rather than an error, and the counter may be
  // left out.
  EXPECT_TRUE(keyStatsFromJson(Json::array()).empty());
}

TEST(JsonForms, ResultsRoundTripExactly) {
  TestResult r;
  r.id = 12;
  r.timestamp = 1'765'000'000'123;
  r.mode = "quotes";
  r.modeLabel = "quote long";
  r.language = "english";
  r.wpm = 71;
  r.rawWpm = 71;
  r.accuracy = 96;
  r.consistency = 64;
  r.durationMs = 41'234.5;
  r.chars = {250, 0, 0, 3};
  r.timeline = {{1, 60, 60, 0}, {2, 84, 72, 1}};
  r.errorsByChar.at("space") = 2;
  r.errorsByChar.at("7") = 1;
  r.repeated = true;
  // Going through dump and parse tests the text form as well, where the half millisecond of the
  // duration and a timestamp too large for 32 bits could be lost.
  EXPECT_EQ(resultFromJson(Json::parse(resultToJson(r).dump())), r);
  EXPECT_FALSE(resultFromJson(Json("x")).has_value());
}

TEST(JsonForms, FavouritesNeedAText) {
  const auto favs = favoritesFromJson(Json::parse(R"([{"text":"A.","author":"B","words":1,"length":"short"},
    {"author":"no text"}, 4, {"text":"C."}])"));
  // The entry without a text and the bare 4 are dropped. "C." stays although it has only a text,
  // and its author is filled in while reading.
  ASSERT_EQ(favs.size(), 2u);
  EXPECT_EQ(favs[1].author, "Unknown");
  EXPECT_EQ(favoritesFromJson(favoritesToJson(favs)), favs);
}

SessionSnapshot sampleSnapshot() {
  SessionSnapshot snap;
  snap.mode = Mode::Bible;
  snap.target = U"Ἐν ἀρχῇ\nwas 🌍";
  // The accepted text is the first four characters of the target, indices 0 to 3. The two wrong
  // keys in errors are the last two keystrokes, at indices 4 and 5.
  snap.typedLength = 4;
  snap.errors = U"x\n";
  snap.keystrokes = {{0, 0, U'Ἐ', U'Ἐ', true}, {112.25, 1, U'ν', U'ν', true}, {230.5, 2, U' ', U' ', true},
                     {401, 3, U'ἀ', U'ἀ', true}, {530.125, 4, U'ρ', U'x', false}, {640, 5, U'χ', U'\n', false}};
  snap.startTime = 1'234.5;
  snap.durationMs = 640;
  snap.elapsedMs = 640;
  snap.chapterTitle = "Genesis 1";
  snap.language = "bible";
  snap.modeLabel = "bible Genesis 1";
  snap.status = Status::Paused;
  snap.pausedMs = 3'000;
  // The clock values belong together: start 1'234.5 + 640 active + 3'000 paused = 4'874.5, and the
  // last input lies at 1'234.5 + 640 = 1'874.5.
  snap.pauseStart = 4'874.5;
  snap.lastInputMs = 1'874.5;
  // Marks are target index and verse number: verse 2 begins at index 8, the w right after the line
  // break at index 7.
  snap.verseMarks = {{0, 1}, {8, 2}};
  return snap;
}

TEST(JsonForms, SnapshotsRoundTripWithTheirKeystrokes) {
  SessionSnapshot snap = sampleSnapshot();
  const Json stored = snapshotToJson(snap);
  EXPECT_EQ(stored["typed"], "Ἐν ἀ") << "typed is kept as the accepted text";
  // Keystrokes are stored by column, and place i of each column belongs to keystroke i. The last
  // two places are x and the line break, hence the two zeros at the end of the correct column.
  EXPECT_EQ(stored["keystrokes"]["typed"], "Ἐν ἀx\n");
  EXPECT_EQ(stored["keystrokes"]["correct"], "111100");
  EXPECT_EQ(stored["keystrokes"]["index"][5], 5);
  EXPECT_EQ(snapshotFromJson(Json::parse(stored.dump())), snap);

  // A finished snapshot with its result, past-the-end keystrokes and no optional clock fields.
  snap.status = Status::Finished;
  snap.typedLength = snap.target.size();
  // At an index equal to the target's size there is no character to expect, so expected is 0. The
  // reader must accept this and not take it for a mismatch with the target.
  snap.keystrokes.push_back({700, snap.target.size(), 0, U'z', false});
  // An absent time has to come back absent, not as 0, which would be a valid clock value.
  snap.startTime.reset();
  snap.pauseStart.reset();
  snap.lastWasRepeat = true;
  snap.result = TestResult{};
  snap.result->timestamp = 1'765'000'000'000;
  snap.result->mode = "bible";
  snap.result->timeline = {{1, 30, 20, 1}};
  EXPECT_EQ(snapshotFromJson(Json::parse(snapshotToJson(snap).dump())), snap);
}

TEST(JsonForms, DamagedSnapshotsReadAsNull) {
  const Json good = snapshotToJson(sampleSnapshot());
  // Several rows need a reason. The second typed text runs past the end of the target. Columns of
  // unequal length, such as two typed characters for one time, cannot be matched up. 1e308 * 10
  // overflows to infinity. 4294967297 is 2^32 + 1 and would turn into verse 1 if cut to 32 bits.
  const std::vector<std::pair<const char*, Json>> damage = {
      {"typed", "Ἐν X"},  // not a prefix of the target
      {"typed", "Ἐν ἀρχῇ\nwas 🌍!"},
      {"status", "typing"},
      {"mode", 3},
      {"keystrokes", Json::array()},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [0], "expected": "a", "typed": "ab", "correct": "1"})")},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [-1], "expected": "a", "typed": "a", "correct": "1"})")},
      {"keystrokes", Json::parse(R"({"t": ["0"], "index": [0], "expected": "a", "typed": "a", "correct": "1"})")},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [0], "expected": "a", "typed": "a", "correct": "y"})")},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [0], "expected": "a", "typed": "a"})")},
      {"startTime", "soon"},
      {"errors", Json::array()},
      {"result", 5},
      {"result", Json::parse(R"({"mode": "bible", "timestamp": 1765000000000, "wpm": 1e300})")},
      {"result", Json::parse(R"({"mode": "bible", "timestamp": -5, "wpm": 50})")},
      {"durationMs", 1e308 * 10},
      {"verseMarks", Json::parse(R"([{"index": 0}])")},
      {"verseMarks", Json::parse(R"([{"index": 0, "n": 4294967297}])")},
      {"mode", "bogus"},
      // Out of time order; meant for a character the target does not have there.
      {"keystrokes", Json::parse(R"({"t": [5, 4], "index": [0, 1], "expected": "Ἐν", "typed": "Ἐν", "correct": "11"})")},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [0], "expected": "a", "typed": "a", "correct": "1"})")},
      {"keystrokes", Json::parse(R"({"t": [0], "index": [1e30], "expected": "a", "typed": "a", "correct": "0"})")},
  };
  for (const auto& [key, value] : damage) {
    // A fresh copy for each row keeps the damage from adding up, so one bad value alone must cause
    // the refusal.
    Json bad = good;
    bad[key] = value;
    EXPECT_FALSE(snapshotFromJson(bad).has_value()) << key << " = " << value.dump();
  }
  for (const char* required : {"mode", "target", "typed", "status", "keystrokes"}) {
    Json bad = good;
    bad.erase(required);
    EXPECT_FALSE(snapshotFromJson(bad).has_value()) << "without " << required;
  }
  // Leaving out all the optional fields at once is not damage: the errors and verse marks read as
  // empty and the start time as no value.
  Json lean = good;
  for (const char* optional : {"errors", "verseMarks", "startTime", "pauseStart", "result", "meta"}) lean.erase(optional);
  const auto read = snapshotFromJson(lean);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->errors.empty());
  EXPECT_TRUE(read->verseMarks.empty());
  EXPECT_FALSE(read->startTime.has_value());
}

// Numbers of the wrong range never reach a conversion: the record reads as damaged, not as a
// wrapped or saturated figure.
TEST(JsonForms, NumbersOutOfTheirRangeMakeTheRecordDamaged) {
  const Json good = Json::parse(R"({"timestamp": 1765000000000, "mode": "time", "wpm": 80, "rawWpm": 82,
    "accuracy": 97, "consistency": 70, "durationMs": 30000, "chars": {"correct": 200},
    "timeline": [{"second": 1, "raw": 60, "wpm": 60, "errors": 0}], "errorsByChar": {"a": 2}})");
  // Proves that the base record reads well before it is changed; otherwise the refusals below
  // would prove nothing. Its chars hold only correct, so the other counts may be missing.
  ASSERT_TRUE(resultFromJson(good).has_value());
  // Each path leads from the record down to the value to replace. -2147483649 is one below the
  // smallest 32-bit int, 18446744073709551615 fits 64 bits only without a sign, and
  // 4611686018427387904 is 2^62, fine for 64 bits but not for 32.
  const std::vector<std::pair<std::vector<std::string>, Json>> damage = {
      {{"wpm"}, 4294967246.0},            // wraps to -50 as an int
      {{"wpm"}, 1e300},
      {{"wpm"}, 80.5},
      {{"accuracy"}, -2147483649LL},
      {{"timestamp"}, 1e19},              // beyond 64 bits
      {{"timestamp"}, Json::parse("18446744073709551616")},
      {{"timestamp"}, 18446744073709551615ULL},
      {{"durationMs"}, "long"},
      {{"chars", "correct"}, 4611686018427387904LL},
      {{"timeline", "0"}, Json::parse(R"({"second": 1, "raw": 1e300})")},
      {{"errorsByChar", "a"}, 1e300},
      {{"errorsByChar", "a"}, "x"},
  };
  for (const auto& [path, value] : damage) {
    Json bad = good;
    Json* at = &bad;
    // An array step needs a number, so its key goes through stoul, while an object step uses the
    // text itself: {"timeline", "0"} ends at the first point of the timeline.
    for (const std::string& key : path) at = at->is_array() ? &(*at)[std::stoul(key)] : &(*at)[key];
    *at = value;
    EXPECT_FALSE(resultFromJson(bad).has_value()) << path.back() << " = " << value.dump();
  }
  Json whole = good;
  whole["wpm"] = 80.0;
  EXPECT_EQ(resultFromJson(whole)->wpm, 80) << "a whole number written as a float";

  std::size_t skipped = 0;
  // Each count of a fits an int, but their sum, 4294967294, does not. In d the samples equal the
  // hits, which is the most allowed, so it is the one entry kept.
  const auto stats = keyStatsFromJson(Json::parse(R"({"a": {"hits": 2147483647, "misses": 2147483647},
    "b": {"hits": 1e300}, "c": {"hits": 5, "samples": 9}, "d": {"hits": 5, "samples": 5, "totalTimeMs": 500}})"),
                                      &skipped);
  EXPECT_EQ(skipped, 3u) << "counts beyond a lifetime, out of range, more samples than hits";
  ASSERT_NE(stats.find(U'd'), nullptr);
  EXPECT_EQ(stats.size(), 1u);
}

TEST(JsonForms, ResumeRecordsNeedTheRightKindOfRef) {
  const ResumeRecord source{sampleSnapshot(), SourceRef{"/home/u/proj", "src/main.rs", "main.rs"}};
  const ResumeRecord bible{sampleSnapshot(), BibleRef{"GEN", 3}};
  EXPECT_EQ(sourceResumeFromJson(Json::parse(resumeRecordToJson(source).dump())), source);
  EXPECT_EQ(bibleResumeFromJson(Json::parse(resumeRecordToJson(bible).dump())), bible);
  EXPECT_FALSE(sourceResumeFromJson(resumeRecordToJson(bible)).has_value());
  EXPECT_FALSE(bibleResumeFromJson(resumeRecordToJson(source)).has_value());
  // nullptr becomes a JSON null here, which reads as no record.
  EXPECT_FALSE(sourceResumeFromJson(nullptr).has_value());

  Json zeroChapter = resumeRecordToJson(bible);
  // Chapters count from 1, so 0 is refused even though it is a whole number in range of its type.
  zeroChapter["ref"]["chapter"] = 0;
  EXPECT_FALSE(bibleResumeFromJson(zeroChapter).has_value());
  Json badSnap = resumeRecordToJson(source);
  // "nope" is not a prefix of the target, so the snapshot is refused, and the whole record with it
  // although its ref is good.
  badSnap["snap"]["typed"] = "nope";
  EXPECT_FALSE(sourceResumeFromJson(badSnap).has_value());
}

}  // namespace
}  // namespace quillow
