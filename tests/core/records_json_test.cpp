// Stored forms of key statistics, favourites and results.
#include <gtest/gtest.h>

#include "records/records_json.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

// Checks that stored records survive a trip through JSON and that damaged input costs as little as
// possible. Unusable entries are dropped, missing or mistyped fields fall back to defaults, and a
// wrong outer type gives an empty result.
TEST(RecordsJson, KeyStatsKeepTheirOrderAndSkipDamagedEntries) {
  // "ab" is no single character and "x" holds no object, so both go. "é" stays with its unreadable
  // hits as 0 and its misses intact.
  const Json stored = Json::parse(R"({"b":{"char":"b","hits":3,"misses":1,"totalTimeMs":250.5,"samples":2},
    "5":{"hits":1},"ab":{"hits":9},"x":"bad","é":{"hits":"many","misses":2}})");
  const KeyStatsMap stats = keyStatsFromJson(stored);
  std::u32string order;
  for (const auto& [ch, e] : stats.entries()) order += ch;
  EXPECT_EQ(order, U"5bé");
  EXPECT_EQ(*stats.find(U'b'), (KeyStats{U'b', 3, 1, 250.5, 2}));
  EXPECT_EQ(*stats.find(U'é'), (KeyStats{U'é', 0, 2, 0, 0}));
  EXPECT_EQ(keyStatsFromJson(keyStatsToJson(stats)), stats);
  EXPECT_TRUE(keyStatsFromJson(Json::array()).empty());
}

TEST(RecordsJson, ResultsRoundTripExactly) {
  TestResult r;
  r.id = 12;
  // Too large for 32 bits, so a narrowed timestamp would show up in the comparison.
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
  // Going through dumped text also tests how numbers are written, such as the half millisecond in
  // the duration.
  EXPECT_EQ(resultFromJson(Json::parse(resultToJson(r).dump())), r);
  EXPECT_FALSE(resultFromJson(Json("x")).has_value());
}

TEST(RecordsJson, FavouritesNeedAText) {
  // The last entry has just a text and is still kept, with its author filled in.
  const auto favs = favoritesFromJson(Json::parse(R"([{"text":"A.","author":"B","words":1,"length":"short"},
    {"author":"no text"}, 4, {"text":"C."}])"));
  ASSERT_EQ(favs.size(), 2u);
  EXPECT_EQ(favs[1].author, "Unknown");
  EXPECT_EQ(favoritesFromJson(favoritesToJson(favs)), favs);
}

}  // namespace
}  // namespace quillow
