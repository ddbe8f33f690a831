// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an export document back in one pass, event by event: each test is built, checked and
// handed on as soon as it is read, so memory holds one test at a time, whatever the file's size.
#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "formats/data_export.hpp"
#include "formats/record_checks.hpp"

namespace quillow {

// Where a streamed import's tests go. Either may refuse to go on (false): the reading stops.
struct ImportSink {
  std::function<bool(StoredTest&&)> test;  // a test that passed the checks; absent: kept in contents
  std::function<bool()> keepGoing;         // asked after each test; false cancels
};

// The contents of an export (without its tests when a sink took them), how many tests were taken
// and how many were skipped as damaged, or why the document cannot be taken (a sentence for the
// person). A test is damaged when a member is missing or of the wrong type, a number is out of its
// range, or the checks of record_checks refuse it; tests ending after `latestMs` are damaged too.
struct ImportReading {
  std::optional<ExportContents> contents;
  std::string error;
  std::size_t taken = 0;
  std::size_t skipped = 0;
  bool cancelled = false;
};

ImportReading readExport(std::istream& in, std::int64_t latestMs, const ImportSink& sink = {});
ImportReading readExportJson(std::string_view document, std::int64_t latestMs = limits::kLatestStoredMs);

// What an import came to, in the words the window and the command line both show:
// "imported 3 tests from x.json, skipped 2 damaged ones".
std::string importResultLine(const std::string& fileName, int added, std::size_t taken, std::size_t skipped);

}  // namespace quillow
