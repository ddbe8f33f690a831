// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of moving a record in and out as files: which form a name asks for, the names an
// export writes, why a file cannot be imported, and the result lines the person reads.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillow {

enum class ExportForm { Json, Csv };

// The form a file name asks for by its ending (.csv, any case); any other name is JSON.
ExportForm exportFormOf(std::string_view path);
// `path` ending as `form` asks: a .json or .csv ending of the other form is replaced, and a name
// without either gains it. Empty when the name is empty or is only an ending.
std::string withEnding(std::string_view path, ExportForm form);
// The files an export to `path` writes: the document, or the results table and beside it
// NAME-keystrokes.csv (derived from the results table's own name only, so that it always sits
// beside it and shares its stem).
std::vector<std::string> exportedFiles(std::string_view path, ExportForm form);

// Why `path`, whose first bytes are `head`, cannot be imported: a CSV table (ours or any); none
// when it may be a JSON export.
std::optional<std::string> importRefusal(std::string_view path, std::string_view head);

// "1 test", "3 tests".
std::string testsCount(std::size_t n);
// "exported 3 tests to /home/me/mine.json" (and the keystroke table beside it).
std::string exportedLine(std::size_t tests, const std::vector<std::string>& files);
// "imported 3 tests from mine.json", or that nothing in it was new.
std::string importedLine(int added, std::size_t offered, std::string_view name);

}  // namespace quillow
