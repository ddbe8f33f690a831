// SPDX-License-Identifier: GPL-3.0-or-later
// Exported documents: the JSON read back exactly, damaged and foreign files refused with their
// reason, CSV quoting, and what importing twice must not change.
#include <gtest/gtest.h>

#include <sstream>

#include "analysis/key_stats.hpp"
#include "formats/data_export.hpp"
#include "formats/export_reader.hpp"
#include "formats/keystroke_codec.hpp"
#include "text/unicode.hpp"

namespace quillow {
namespace {

ExportContents sampleContents() {
  ExportContents c;
  TestResult a;
  a.timestamp = 1'765'800'000'123;
  a.mode = "quotes";
  a.modeLabel = "quote \"long\", favourite";
  a.language = "english";
  a.wpm = 71;
  a.rawWpm = 75;
  a.accuracy = 96;
  a.consistency = 81;
  a.durationMs = 41'234.567;
  a.chars = {200, 4, 1, 0};
  a.timeline = {{1, 60, 58, 0}, {2, 72, 65, 1}};
  a.errorsByChar.at("space") = 2;
  a.errorsByChar.at("é") = 1;
  TestRecording rec{U"a b\n𝄞", {{0, 0, U'a', U'a', true}, {180.125, 1, U' ', U'x', false},
                                {250.5, 1, U' ', U' ', true}, {400, 3, U'\n', U'\n', true},
                                {512.75, 4, U'𝄞', U'𝄞', true}, {600, 5, 0, U'z', false}}};
  rec.corrections = std::vector<Correction>{{200.25, 1}, {590.5, 2}};
  c.tests.push_back({a, rec});
  TestResult b = a;
  b.timestamp -= 60'000;
  b.mode = "time";
  b.modeLabel = "time 30";
  b.invalid = true;
  c.tests.push_back({b, std::nullopt});  // stored before keystrokes were kept
  c.keyStats.at(U'a') = KeyStats{U'a', 10, 2, 1500.5, 9};
  c.favorites.push_back({"Be brief.", "Anon", 2, "short"});
  c.settings = Json{{"theme", "aurora"}, {"timeSeconds", 30}};
  c.personalBest = 88;
  return c;
}

TEST(DataExport, TheJsonDocumentReadsBackExactly) {
  const ExportContents contents = sampleContents();
  const std::string document = exportJson(contents, 1'765'900'000'000);
  const ImportReading back = readExportJson(document);
  ASSERT_TRUE(back.contents.has_value()) << back.error;
  EXPECT_EQ(*back.contents, contents);
  EXPECT_EQ(Json::parse(document)["formatVersion"], kExportFormatVersion);

  ExportContents withIds = contents;
  withIds.tests[0].result.id = 41;  // database ids are not part of the document
  EXPECT_EQ(*readExportJson(exportJson(withIds, 0)).contents, contents);

  // A time finer than the store keeps is taken as the store gives it back, so that an imported
  // recording is the one a later export writes.
  Json fine = Json::parse(document);
  fine["results"][0]["keystrokes"]["t"][1] = 180.1025;
  const ImportReading taken = readExportJson(fine.dump());
  ASSERT_TRUE(taken.contents.has_value()) << taken.error;
  const TestRecording& kept = *taken.contents->tests[0].recording;
  EXPECT_EQ(unpackKeystrokes(packKeystrokes(kept), kept.text), kept.keystrokes);
  EXPECT_NEAR(kept.keystrokes[1].t, 180.1025, 0.001);
  // The deletions' times likewise: exported again, the document is the one read.
  fine["results"][0]["corrections"]["t"][0] = 200.2504999;
  const ImportReading deletions = readExportJson(fine.dump());
  ASSERT_TRUE(deletions.contents.has_value()) << deletions.error;
  const std::string again = exportJson(*deletions.contents, 0);
  EXPECT_EQ(*readExportJson(again).contents, *deletions.contents);
  EXPECT_EQ(Json::parse(again)["results"][0]["corrections"]["t"][0], 200.25);
}

TEST(DataExport, DamagedAndForeignDocumentsAreRefusedWithTheirReason) {
  const std::string good = exportJson(sampleContents(), 0);
  Json badKeys = Json::parse(good);
  badKeys["results"][0]["keystrokes"]["correct"] = "1";
  Json noWpm = Json::parse(good);
  noWpm["results"][1].erase("wpm");
  Json textAlone = Json::parse(good);
  textAlone["results"][0].erase("keystrokes");
  Json correctionsAlone = Json::parse(good);
  correctionsAlone["results"][1]["corrections"] = Json{{"t", {1.0}}, {"removed", {1}}};
  Json negativeCorrection = Json::parse(good);
  negativeCorrection["results"][0]["corrections"]["t"][0] = -4;
  Json newer = Json::parse(good);
  newer["formatVersion"] = kExportFormatVersion + 1;
  struct Case {
    const char* name;
    std::string document;
    std::string error;
  };
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "The file is damaged: it is not a whole JSON document."},
      {"empty", "", "The file is damaged: it is not a whole JSON document."},
      {"another program's JSON", R"({"results": []})", "This file is not a Quillow export."},
      {"a list", "[1, 2]", "This file is not a Quillow export."},
      {"a newer version", newer.dump(), "This export was made by a newer version of Quillow."},
      {"no results", R"({"format": "quillow-export", "formatVersion": 1})", "The file is damaged: it has no results."},
      {"results that are not a list", R"({"format": "quillow-export", "formatVersion": 1, "results": {}})",
       "The file is damaged: it has no results."},
      {"trailing bytes", good + "x", "The file is damaged: it is not a whole JSON document."},
  };
  for (const Case& c : cases) {
    const ImportReading r = readExportJson(c.document);
    EXPECT_FALSE(r.contents.has_value()) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
  // A damaged test is skipped and counted; the rest of the file is taken.
  for (const auto& [name, document] : {std::pair{"a test without its speed", noWpm.dump()},
                                       {"keystroke columns of different lengths", badKeys.dump()},
                                       {"a text without keystrokes", textAlone.dump()},
                                       {"deletions without keystrokes", correctionsAlone.dump()},
                                       {"a deletion before the test", negativeCorrection.dump()}}) {
    const ImportReading r = readExportJson(document);
    ASSERT_TRUE(r.contents.has_value()) << name << ": " << r.error;
    EXPECT_EQ(r.contents->tests.size(), 1u) << name;
    EXPECT_EQ(r.taken, 1u) << name;
    EXPECT_EQ(r.skipped, 1u) << name;
  }
}

// Figures no real test can have are skipped, never clamped into a result: each case spoils the
// first test of a good file in one way.
TEST(DataExport, ImpossibleFiguresAreSkippedAndCounted) {
  const std::string good = exportJson(sampleContents(), 0);
  const std::vector<std::pair<std::string, Json>> damage = {
      {"/wpm", -50},
      {"/wpm", 5000},                 // far beyond what 200 characters in 41 s give
      {"/rawWpm", 2147483648LL},
      {"/accuracy", 9999},
      {"/consistency", 101},
      {"/durationMs", 1e308},
      {"/durationMs", -1},
      {"/timestamp", -5},
      {"/timestamp", 4'102'444'800'000},  // 2100: later than the reader's clock allows
      {"/chars/correct", -7},
      {"/chars/missed", 4611686018427387904LL},
      {"/errorsByChar/é", 1e300},
      {"/errorsByChar/ab", 1},
      {"/timeline/0/raw", -1},
      {"/mode", "=cmd|' /C calc'!A0"},
      {"/keystrokes/t/1", 9e300},
      {"/keystrokes/t/1", 1000},      // before the key typed after it
      {"/keystrokes/index/1", 9223372036854775807LL},
      {"/keystrokes/expected", "a b\n𝄞\u0000"},  // not one code point per key any more
      {"/keystrokes/correct", "110111"},  // a wrong key marked correct
      {"/text", "xyz"},               // keys meant for characters this text does not have
      {"/corrections/t/1", 100},      // before the deletion made ahead of it
      {"/corrections/t/0", 9e7},      // later than a day of typing
      {"/corrections/removed/0", 0},  // a deletion of nothing
  };
  const std::int64_t clock = 1'766'000'000'000;
  for (const auto& [pointer, value] : damage) {
    Json bad = Json::parse(good);
    bad["results"][0][Json::json_pointer(pointer)] = value;
    const ImportReading r = readExportJson(bad.dump(), clock + limits::kFutureSlackMs);
    ASSERT_TRUE(r.contents.has_value()) << pointer << ": " << r.error;
    EXPECT_EQ(r.skipped, 1u) << pointer << " = " << value.dump();
    ASSERT_EQ(r.contents->tests.size(), 1u) << pointer;
    EXPECT_EQ(r.contents->tests[0].result.mode, "time") << "the good test is still taken";
  }
  // A test typed in a fraction of a millisecond (keys sent by a program) has the speed its counts
  // give, far beyond a person's: it is a real record all the same.
  {
    Json fast = Json::parse(good);
    fast["results"][0]["durationMs"] = 0.15;
    fast["results"][0]["wpm"] = 16'000'000;  // 200 characters in 0.15 ms
    fast["results"][0]["rawWpm"] = 16'400'000;
    fast["results"][0]["timeline"] = Json::array();
    const ImportReading r = readExportJson(fast.dump());
    ASSERT_TRUE(r.contents.has_value());
    EXPECT_EQ(r.skipped, 0u);
  }
  // 80,000 distinct characters in one test or in the key statistics: no real test has them.
  Json wide = Json::parse(good);
  wide["results"][0]["errorsByChar"] = Json::object();
  std::string errors, keys;
  for (int i = 0; i < 80'000; ++i) {
    const std::string ch = Json(toUtf8(char32_t(0x4E00 + i % 20'000 + (i / 20'000) * 0x10000))).dump();
    errors += (i ? "," : "") + ch + ":1";
    keys += (i ? "," : "") + ch + ":{\"hits\":1}";
  }
  std::string document = wide.dump();
  document.replace(document.find("\"errorsByChar\":{}"), 17, "\"errorsByChar\":{" + errors + "}");
  document.replace(document.find("\"keyStats\":{"), 12, "\"keyStats\":{" + keys + ",");
  const ImportReading r = readExportJson(document);
  ASSERT_TRUE(r.contents.has_value());
  EXPECT_EQ(r.skipped, 1u);
  EXPECT_LE(r.contents->keyStats.size(), limits::kMaxDistinctChars);
}

// The reading streams: tests reach the sink one by one, and a cancel stops it with nothing taken.
TEST(DataExport, AStreamedReadHandsOnEachTestAndCanBeCancelled) {
  const ExportContents contents = sampleContents();
  std::istringstream whole(exportJson(contents, 0));
  std::vector<StoredTest> seen;
  ImportSink sink{[&](StoredTest&& t) {
                    seen.push_back(std::move(t));
                    return true;
                  },
                  {}};
  const ImportReading r = readExport(whole, limits::kLatestStoredMs, sink);
  ASSERT_TRUE(r.contents.has_value()) << r.error;
  EXPECT_TRUE(r.contents->tests.empty()) << "the sink took them";
  EXPECT_EQ(seen, contents.tests);
  EXPECT_EQ(r.contents->keyStats, contents.keyStats);

  std::istringstream again(exportJson(contents, 0));
  int asked = 0;
  const ImportReading stopped = readExport(again, limits::kLatestStoredMs, {{}, [&] { return ++asked < 1; }});
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_FALSE(stopped.contents.has_value());
  EXPECT_EQ(asked, 1);
}

TEST(DataExport, TheResultLineSaysWhatWasAddedAndSkipped) {
  EXPECT_EQ(importResultLine("a.json", 3, 3, 2), "imported 3 tests from a.json, skipped 2 damaged ones");
  EXPECT_EQ(importResultLine("a.json", 1, 4, 1), "imported 1 test from a.json, skipped 1 damaged one");
  EXPECT_EQ(importResultLine("a.json", 0, 4, 0), "nothing new in a.json: every test in it is stored already");
  EXPECT_EQ(importResultLine("a.json", 0, 0, 5), "imported 0 tests from a.json, skipped 5 damaged ones");
}

TEST(DataExport, CsvQuotesWhatNeedsIt) {
  const ExportContents c = sampleContents();
  const std::string results = resultsCsv(c.tests);
  EXPECT_EQ(results,
            "timestamp,date,mode,label,language,wpm,raw,accuracy,consistency,durationMs,correct,incorrect,extra,missed,"
            "invalid,repeated,keystrokes,corrections\r\n"
            "1765800000123,2025-12-15T12:00:00Z,quotes,\"quote \"\"long\"\", favourite\",english,71,75,96,81,"
            "41234.567,200,4,1,0,0,0,6,2\r\n"
            "1765799940123,2025-12-15T11:59:00Z,time,time 30,english,71,75,96,81,41234.567,200,4,1,0,1,0,0,\r\n");
  const std::string keys = keystrokesCsv(c.tests);
  EXPECT_EQ(keys,
            "timestamp,ms,index,expected,typed,correct\r\n"
            "1765800000123,0,0,a,a,1\r\n"
            "1765800000123,180.125,1, ,x,0\r\n"
            "1765800000123,250.5,1, , ,1\r\n"
            "1765800000123,400,3,\"\n\",\"\n\",1\r\n"
            "1765800000123,512.75,4,𝄞,𝄞,1\r\n"
            "1765800000123,600,5,,z,0\r\n");
}

// A field a spreadsheet would run as a formula is written as text: an imported mode or label, a
// code-lab file's name, or a typed key.
TEST(DataExport, CsvFieldsThatASpreadsheetWouldRunAreWrittenAsText) {
  ExportContents c = sampleContents();
  TestResult& r = c.tests[0].result;
  r.mode = "=cmd|' /C calc'!A0";
  r.modeLabel = "=x.py";
  r.language = "@SUM(A1)";
  c.tests[0].recording->keystrokes = {{0, 0, U'a', U'+', false}, {1, 0, U'a', U'-', false},
                                      {2, 0, U'a', U'\t', false}, {3, 0, U'a', U'\r', false}};
  const std::string results = resultsCsv(c.tests);
  EXPECT_NE(results.find(",\"'=cmd|' /C calc'!A0\",\"'=x.py\",\"'@SUM(A1)\",71,"), std::string::npos) << results;
  const std::string keys = keystrokesCsv(c.tests);
  for (const char* row : {",a,\"'+\",0\r\n", ",a,\"'-\",0\r\n", ",a,\"'\t\",0\r\n", ",a,\"'\r\",0\r\n"})
    EXPECT_NE(keys.find(row), std::string::npos) << row;
  // Text that only contains such a character further on, and figures, are left as they are.
  EXPECT_NE(results.find(",english,71,75,96,81,41234.567,"), std::string::npos);
}

TEST(DataExport, TheBestAndTheDeletionsTravelWithTheDocument) {
  const ExportContents c = sampleContents();
  const Json document = Json::parse(exportJson(c, 0));
  EXPECT_EQ(document["personalBest"], 88);
  EXPECT_EQ(document["results"][0]["corrections"]["removed"], Json::array({1, 2}));
  EXPECT_FALSE(document["results"][1].contains("corrections")) << "a test without a recording has none";

  // A document of an earlier version has neither: no best, deletions not kept.
  Json older = document;
  older.erase("personalBest");
  older["results"][0].erase("corrections");
  const ImportReading back = readExportJson(older.dump());
  ASSERT_TRUE(back.contents.has_value()) << back.error;
  EXPECT_EQ(back.contents->personalBest, 0);
  EXPECT_FALSE(back.contents->tests[0].recording->corrections.has_value());
  // A best no test could reach is not taken.
  for (const Json& bad : {Json(-3), Json(limits::kMaxWpm + 1), Json("88"), Json(88.5)}) {
    Json odd = document;
    odd["personalBest"] = bad;
    EXPECT_EQ(readExportJson(odd.dump()).contents->personalBest, 0) << bad.dump();
  }
}

TEST(DataExport, SameTestsAndKeyStatisticsMergeWithoutCountingTwice) {
  const ExportContents c = sampleContents();
  TestResult copy = c.tests[0].result;
  copy.id = 99;
  EXPECT_TRUE(sameTest(copy, c.tests[0].result));
  copy.wpm += 1;
  EXPECT_FALSE(sameTest(copy, c.tests[0].result));
  EXPECT_FALSE(sameTest(c.tests[0].result, c.tests[1].result));

  KeyStatsMap mine;
  mine.at(U'a') = KeyStats{U'a', 3, 0, 300, 3};
  mine.at(U'b') = KeyStats{U'b', 5, 1, 700, 5};
  const KeyStatsMap once = mergedKeyStats(mine, c.keyStats);
  EXPECT_EQ(*once.find(U'a'), *c.keyStats.find(U'a')) << "the fuller record of a key wins";
  EXPECT_EQ(*once.find(U'b'), *mine.find(U'b'));
  EXPECT_EQ(mergedKeyStats(once, c.keyStats), once);
  EXPECT_EQ(mergedKeyStats({}, c.keyStats), c.keyStats);

  // Counts near the top of an int: their sum is taken wide, not wrapped.
  KeyStatsMap full;
  full.at(U'q') = KeyStats{U'q', 2'147'483'647, 2'147'483'647, 0, 0};
  EXPECT_EQ(full.find(U'q')->presses(), 4'294'967'294LL);
  EXPECT_DOUBLE_EQ(full.find(U'q')->accuracy(), 0.5);
  EXPECT_EQ(*mergedKeyStats(mine, full).find(U'q'), *full.find(U'q'));
  const auto ranked = rankWeakKeys(full);
  ASSERT_EQ(ranked.size(), 1u);
  EXPECT_EQ(ranked[0].attempts, 4'294'967'294LL);
}

}  // namespace
}  // namespace quillow
