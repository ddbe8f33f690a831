// SPDX-License-Identifier: GPL-3.0-or-later
// The names an export writes, what import refuses before reading, and the result lines.
#include <gtest/gtest.h>

#include "formats/data_export.hpp"
#include "formats/transfer_rules.hpp"

namespace quillow {
namespace {

// Checks the rules around a transfer that need no file on disk: names, refusals and messages. The
// path typed by the person and the chosen form give the final name, and a CSV export derives a
// second name from that one. On import, the path and the first part of the content together decide
// whether the file is turned away. The last test fixes the wording shown afterwards.
TEST(TransferRules, TheChosenFormDecidesTheEnding) {
  struct Case {
    const char* path;
    ExportForm form;
    const char* written;
  };
  // A known ending is matched in either case and kept as typed if it fits the form; if it is the
  // other form's, it is swapped. An unknown ending such as .txt counts as part of the name. A path
  // with no name before the ending gives an empty string.
  const Case cases[] = {
      {"/home/me/mine.json", ExportForm::Json, "/home/me/mine.json"},
      {"/home/me/mine.json", ExportForm::Csv, "/home/me/mine.csv"},
      {"/home/me/mine.CSV", ExportForm::Csv, "/home/me/mine.CSV"},
      {"/home/me/mine.csv", ExportForm::Json, "/home/me/mine.json"},
      {"/home/me/mine", ExportForm::Csv, "/home/me/mine.csv"},
      {"/home/me/notes.txt", ExportForm::Json, "/home/me/notes.txt.json"},
      {"/home/me/.json", ExportForm::Json, ""},
      {"/home/me/", ExportForm::Csv, ""},
      {"", ExportForm::Json, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(withEnding(c.path, c.form), c.written) << c.path;
  EXPECT_EQ(exportFormOf("a/b.Csv"), ExportForm::Csv);
  EXPECT_EQ(exportFormOf("a/b.json"), ExportForm::Json);
  EXPECT_EQ(exportFormOf("a/b"), ExportForm::Json);
}

// The keystroke table always sits beside the results table and shares its stem, whatever the
// name the person typed; a JSON export writes one file.
TEST(TransferRules, TheKeystrokeTableIsNamedAfterTheResultsTable) {
  using Files = std::vector<std::string>;
  EXPECT_EQ(exportedFiles("/d/mine.json", ExportForm::Json), Files{"/d/mine.json"});
  EXPECT_EQ(exportedFiles("/d/mine.json", ExportForm::Csv), (Files{"/d/mine.csv", "/d/mine-keystrokes.csv"}));
  EXPECT_EQ(exportedFiles("/d/a.b", ExportForm::Csv), (Files{"/d/a.b.csv", "/d/a.b-keystrokes.csv"}));
  // The suffix is added even to a stem that already ends in it, so the two files never share a
  // name.
  EXPECT_EQ(exportedFiles("/d/x-keystrokes.csv", ExportForm::Csv),
            (Files{"/d/x-keystrokes.csv", "/d/x-keystrokes-keystrokes.csv"}));
  // No usable name means an empty list, so nothing is there to write.
  EXPECT_EQ(exportedFiles("/d/.csv", ExportForm::Csv), Files{});
}

TEST(TransferRules, ACsvTableIsRefusedWithWhatImportReads) {
  // The head comes from the exporter itself, so a change to its columns that import no longer
  // recognises fails here.
  const std::string ours = resultsCsv({});
  struct Case {
    const char* path;
    std::string head;
    bool refused;
  };
  // Either sign is enough to refuse: a .csv ending in any case, even over "{}", or a head that
  // reads as one of the two tables. A byte order mark and blanks before the brace don't count
  // against a JSON file.
  const Case cases[] = {
      {"/d/mine.csv", ours, true},
      {"/d/mine.CSV", "{}", true},
      {"/d/mine.json", ours, true},  // renamed, still a table
      {"/d/mine.json", "timestamp,ms,index\r\n", true},
      {"/d/mine.json", "\xEF\xBB\xBF  {\"format\": \"quillow-export\", \"a\": [1, 2]}", false},
      {"/d/mine.json", "[1, 2]", false},
      {"/d/mine.json", "", false},  // the JSON reader says what is wrong with it
      {"/d/mine.json", "garbage", false},
  };
  for (const Case& c : cases) {
    const auto refusal = importRefusal(c.path, c.head);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.path << " " << c.head;
    if (refusal) {
      EXPECT_NE(refusal->find("CSV is for spreadsheets"), std::string::npos);
    }
  }
}

TEST(TransferRules, ResultLinesNameWhatWasDone) {
  EXPECT_EQ(exportedLine(1, {"/d/mine.json"}), "exported 1 test to /d/mine.json");
  // The second file is named without its folder, since it lies beside the first.
  EXPECT_EQ(exportedLine(3, {"/d/m.csv", "/d/m-keystrokes.csv"}),
            "exported 3 tests to /d/m.csv and its keystrokes to m-keystrokes.csv");
  // The first number is the tests added, the second the tests found in the file. "Nothing new"
  // needs 0 added out of at least one found; an empty file gets the plain count.
  EXPECT_EQ(importedLine(3, 5, "mine.json"), "imported 3 tests from mine.json");
  EXPECT_EQ(importedLine(0, 0, "mine.json"), "imported 0 tests from mine.json");
  EXPECT_EQ(importedLine(0, 2, "mine.json"), "nothing new in mine.json: every test in it is stored already");
}

}  // namespace
}  // namespace quillow
