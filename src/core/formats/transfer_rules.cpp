// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/transfer_rules.hpp"

#include <algorithm>
#include <cctype>

namespace quillow {

namespace {

// Works out from a path alone which files an export writes, from a name and first bytes whether an
// import is refused, and words the outcome. It handles strings and opens no file. `withEnding`
// settles the name, `exportedFiles` builds its list on that, and `exportedLine` reads the list in
// the same order, results first. An empty name or list means that the path names no file.
bool endsWithNoCase(std::string_view s, std::string_view end) {
  if (s.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), s.end() - std::ptrdiff_t(end.size()), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

std::string_view fileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The path without a .json or .csv ending.
std::string_view stemOf(std::string_view path) {
  // At most one ending comes off: "a.csv.json" becomes "a.csv".
  for (std::string_view end : {".json", ".csv"})
    if (endsWithNoCase(path, end)) return path.substr(0, path.size() - end.size());
  return path;
}

}  // namespace

ExportForm exportFormOf(std::string_view path) {
  return endsWithNoCase(path, ".csv") ? ExportForm::Csv : ExportForm::Json;
}

std::string withEnding(std::string_view path, ExportForm form) {
  const std::string_view stem = stemOf(path);
  // For "dir/.csv" the stem is "dir/", which leaves no file name.
  if (fileNameOf(stem).empty()) return {};
  const std::string_view end = form == ExportForm::Csv ? ".csv" : ".json";
  // An ending that already fits keeps its case, so "Mine.CSV" stays as typed. As CSV, "mine.json"
  // becomes "mine.csv" and "mine.txt" becomes "mine.txt.csv".
  if (endsWithNoCase(path, end)) return std::string(path);
  return std::string(stem) + std::string(end);
}

std::vector<std::string> exportedFiles(std::string_view path, ExportForm form) {
  const std::string file = withEnding(path, form);
  if (file.empty()) return {};
  if (form == ExportForm::Json) return {file};
  return {file, std::string(stemOf(file)) + "-keystrokes.csv"};
}

std::optional<std::string> importRefusal(std::string_view path, std::string_view head) {
  // A UTF-8 byte order mark is stepped over, or it would hide the opening brace.
  std::size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (at < head.size() && std::isspace(static_cast<unsigned char>(head[at]))) ++at;
  const bool looksJson = at < head.size() && (head[at] == '{' || head[at] == '[');
  const bool csvName = endsWithNoCase(path, ".csv");
  // A comma in the first line suggests a table. With no comma, find gives npos, which is less than
  // nothing, so empty input passes; a comma with no line break counts. JSON is ruled out first
  // because "[1,2]" has a comma too.
  const bool csvHead = !looksJson && head.substr(at).find(',') < head.substr(at).find('\n');
  // The name alone is enough: a .csv file is refused even if it holds JSON.
  if (csvName || csvHead)
    return "This is a CSV table: CSV is for spreadsheets. Import reads the JSON export (export\u2026 as JSON).";
  return std::nullopt;
}

std::string testsCount(std::size_t n) { return n == 1 ? "1 test" : std::to_string(n) + " tests"; }

std::string exportedLine(std::size_t tests, const std::vector<std::string>& files) {
  std::string line = "exported " + testsCount(tests) + " to " + (files.empty() ? std::string() : files.front());
  if (files.size() > 1) line += " and its keystrokes to " + std::string(fileNameOf(files[1]));
  return line;
}

std::string importedLine(int added, std::size_t offered, std::string_view name) {
  // A file that offered no tests falls through to "imported 0 tests".
  if (added == 0 && offered > 0)
    return "nothing new in " + std::string(name) + ": every test in it is stored already";
  // Clamped before the cast, since a negative count would turn into a huge unsigned one.
  return "imported " + testsCount(std::size_t(std::max(added, 0))) + " from " + std::string(name);
}

}  // namespace quillow
