// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the program keeps, as one JSON document or two CSV files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/recording.hpp"
#include "sources/text_builder.hpp"
#include "text/json.hpp"

namespace quillow {

inline constexpr int kExportFormatVersion = 1;
inline constexpr const char* kExportFormatName = "quillow-export";

struct ExportContents {
  std::vector<StoredTest> tests;  // newest first
  KeyStatsMap keyStats;
  std::vector<FavoriteQuote> favorites;
  Json settings = Json::object();
  int personalBest = 0;  // wpm; 0 for none
  bool operator==(const ExportContents&) const = default;
};

// The document `formatVersion` 1 described in docs/export-format.md; `exportedAt` in ms since 1970.
std::string exportJson(const ExportContents& contents, std::int64_t exportedAt);

// Reading it back: formats/export_reader.hpp.

// One row per test, with a header row; fields quoted where they need it.
std::string resultsCsv(const std::vector<StoredTest>& tests);
// One row per keystroke of every test that kept them, tied to its test by timestamp.
std::string keystrokesCsv(const std::vector<StoredTest>& tests);

// Whether two rows record the same test: same moment, label and figures (ids aside).
bool sameTest(const TestResult& a, const TestResult& b);

}  // namespace quillow
