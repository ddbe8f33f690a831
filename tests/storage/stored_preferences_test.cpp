// SPDX-License-Identifier: GPL-3.0-or-later
// Raw preference values as start-up turns them into the store's inputs.
#include <gtest/gtest.h>

#include "formats/json_forms.hpp"
#include "stored_preferences.hpp"

namespace quillow::storage::testing {
namespace {

// Feeds raw JSON values, keyed by preference name, through the functions that turn them into typed
// start-up inputs, and checks what survives. Most cases go through storedPreferencesFrom, which
// takes the whole map; window placement, project paths and the last source have converters of
// their own. The rule throughout is that a value of the wrong shape yields a default, an empty
// result or a skipped entry, while its valid neighbours are kept.
TEST(StoredPreferences, AbsentOrNullValuesGiveTheDefaults) {
  for (const auto& values : {std::map<std::string, Json>{}, [] {
                               std::map<std::string, Json> nulls;
                               // Looping over kStartupKeys brings a key added there into the null
                               // case without a change here.
                               for (const std::string& key : kStartupKeys) nulls[key] = nullptr;
                               return nulls;
                             }()}) {
    const StoredPreferences p = storedPreferencesFrom(values);
    EXPECT_EQ(p.settings, Json::object());
    EXPECT_TRUE(p.keyStats.empty());
    EXPECT_TRUE(p.favorites.empty());
    EXPECT_EQ(p.personalBest, 0);
    EXPECT_TRUE(p.treeExpanded.empty());
    EXPECT_FALSE(p.resumeSource.has_value());
    EXPECT_FALSE(p.resumeBible.has_value());
  }
}

TEST(StoredPreferences, PersonalBestIsAWholeNumber) {
  // 87.0 counts as whole and gives 87, while 87.5 gives 0 rather than being rounded. 4'000'000'000
  // is above the 32-bit int maximum of 2'147'483'647 and must give 0, not a wrapped number.
  const std::vector<std::pair<Json, int>> cases = {{87, 87},      {Json(87.0), 87}, {Json(87.5), 0}, {"87", 0},
                                                   {-3, 0},       {true, 0},        {0, 0},          {Json::array(), 0},
                                                   {4'000'000'000LL, 0}};
  for (const auto& [raw, expected] : cases)
    EXPECT_EQ(storedPreferencesFrom({{"personalBest", raw}}).personalBest, expected) << raw.dump();
}

TEST(StoredPreferences, EachKeyLandsInItsField) {
  SessionSnapshot snap;
  snap.mode = Mode::CodeLab;
  snap.target = U"ab";
  const Json source = resumeRecordToJson({snap, SourceRef{"/p", "a/b.c", "b.c"}});
  const Json bible = resumeRecordToJson({snap, BibleRef{"GEN", 2}});
  const StoredPreferences p = storedPreferencesFrom({
      {"settings", Json{{"mode", "words"}}},
      {"keyStats", Json::parse(R"({"q":{"char":"q","hits":2,"misses":1,"totalTimeMs":300,"samples":2}})")},
      {"favorites", Json::parse(R"([{"text":"Be.","author":"A","words":1,"length":"short"}])")},
      {"treeExpanded", Json{{"proj:/p", true}, {"dir:/p", "yes"}, {"dir:/q", false}}},
      {"resume:source", source},
      {"resume:bible", source},  // the wrong kind of record for this key
  });
  EXPECT_EQ(p.settings, (Json{{"mode", "words"}}));
  EXPECT_EQ(p.keyStats.find(U'q')->misses, 1);
  EXPECT_EQ(p.favorites.at(0).author, "A");
  // Only booleans are kept: "yes" drops dir:/p, but an explicit false stays as an entry.
  EXPECT_EQ(p.treeExpanded, (std::map<std::string, bool>{{"proj:/p", true}, {"dir:/q", false}}));
  ASSERT_TRUE(p.resumeSource.has_value());
  EXPECT_EQ(std::get<SourceRef>(p.resumeSource->ref).rel, "a/b.c");
  EXPECT_FALSE(p.resumeBible.has_value());
  // A matching record is accepted under the same key, which shows that the rejection above comes
  // from the record's kind.
  EXPECT_TRUE(storedPreferencesFrom({{"resume:bible", bible}}).resumeBible.has_value());
  EXPECT_EQ(storedPreferencesFrom({{"settings", Json::array()}}).settings, Json::object());
}

TEST(StoredPreferences, WindowPlacementIsAKeyOfItsOwnThatOlderDocumentsLack) {
  const Json settings{{"mode", "words"}};
  const std::map<std::string, Json> older{{"settings", settings}, {"personalBest", 87}};
  std::map<std::string, Json> newer = older;
  newer["window"] = Json::parse(R"({"x":40,"y":30,"width":900,"height":640,"maximized":true})");
  EXPECT_FALSE(windowPlacementFrom(older).has_value());
  EXPECT_EQ(windowPlacementFrom(newer), (WindowPlacement{{40, 30, 900, 640}, true}));
  // The window key must neither leak into settings nor disturb its neighbours.
  EXPECT_EQ(storedPreferencesFrom(newer).settings, settings);
  EXPECT_EQ(storedPreferencesFrom(newer).personalBest, 87);
  // A placement with only x is refused whole, not filled in with defaults.
  EXPECT_FALSE(windowPlacementFrom({{"window", Json{{"x", 1}}}}).has_value());
}

TEST(StoredPreferences, ProjectKeys) {
  // The number and the null are skipped one by one, and the remaining paths keep their order.
  EXPECT_EQ(projectPathsFrom(Json::parse(R"(["/a", 3, "/b c", null])")), (std::vector<std::string>{"/a", "/b c"}));
  EXPECT_TRUE(projectPathsFrom(Json("/a")).empty());
  // The name isn't stored but derived from rel: the part after the last slash, or all of rel when
  // it has none, as with Makefile.
  EXPECT_EQ(lastSourceFrom(Json{{"rootPath", "/r"}, {"rel", "src/x/main.go"}}), (SourceRef{"/r", "src/x/main.go", "main.go"}));
  EXPECT_EQ(lastSourceFrom(Json{{"rootPath", "/r"}, {"rel", "Makefile"}})->name, "Makefile");
  EXPECT_FALSE(lastSourceFrom(Json{{"rootPath", "/r"}}).has_value());
  EXPECT_FALSE(lastSourceFrom(nullptr).has_value());
}

}  // namespace
}  // namespace quillow::storage::testing
