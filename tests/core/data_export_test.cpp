// Exported documents: the JSON read back exactly, damaged and foreign files refused with their
// reason, CSV quoting, and what importing twice must not change.
#include <gtest/gtest.h>

#include "analysis/key_stats.hpp"
#include "formats/data_export.hpp"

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
      {"a test without its speed", noWpm.dump(), "The file is damaged: test 2 cannot be read."},
      {"keystroke columns of different lengths", badKeys.dump(), "The file is damaged: test 1 cannot be read."},
      {"a text without keystrokes", textAlone.dump(), "The file is damaged: test 1 cannot be read."},
      {"deletions without keystrokes", correctionsAlone.dump(), "The file is damaged: test 2 cannot be read."},
      {"a deletion before the test", negativeCorrection.dump(), "The file is damaged: test 1 cannot be read."},
  };
  for (const Case& c : cases) {
    const ImportReading r = readExportJson(c.document);
    EXPECT_FALSE(r.contents.has_value()) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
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
  for (const Json& bad : {Json(-3), Json(kMaxPersonalBest + 1), Json("88"), Json(88.5)}) {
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
}

}  // namespace
}  // namespace quillow
