// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/data_export.hpp"

#include <charconv>
#include <ctime>

#include "formats/corrections.hpp"
#include "formats/json_forms.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// Writes stored tests out as the JSON export document or as CSV tables. exportJson builds the
// whole document as one Json tree from the per-record converters and serialises it at the end.
// Both CSV functions write a header row and then data rows through putRow, which passes every
// value through putField for quoting; nothing ties a value to its column name but position, so
// header and row lists must change together. sameTest stands apart and compares two results
// without their ids.
std::string isoUtc(std::int64_t ms) {
  // Integer division drops the milliseconds: 1500 becomes second 1, written as
  // 1970-01-01T00:00:01Z.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  char out[32];
  std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return out;
}

// A CSV field: quoted when it holds a separator, a quote or a line break. A field a spreadsheet
// would take for a formula (one beginning with = + - @, a tab or a carriage return) is prefixed
// with an apostrophe, so that it is read as the text it is.
void putField(std::string& out, std::string_view field) {
  // The emptiness test comes first because front() on an empty view is undefined.
  const bool formulaLike = !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
  if (!formulaLike && field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  // The apostrophe goes inside the quotes, so -5 is written as "'-5".
  if (formulaLike) out += '\'';
  for (char c : field) {
    // A quote inside the field is doubled, as CSV readers expect: a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void putRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    // The comma depends on position, not content, so an empty field still holds its column.
    if (!first) out += ',';
    first = false;
    putField(out, f);
  }
  out += "\r\n";
}

// The shortest text that reads back as `v`.
std::string number(double v) {
  // 32 characters hold the shortest form of every double. to_chars ignores the locale, so the
  // decimal point cannot turn into a comma, and it picks the shorter notation: 100000 comes out as
  // 1e+05. It writes no terminator, hence the end pointer.
  char out[32];
  const auto end = std::to_chars(out, out + sizeof out, v).ptr;
  return std::string(out, end);
}

}  // namespace

std::string exportJson(const ExportContents& contents, std::int64_t exportedAt) {
  Json results = Json::array();
  for (const StoredTest& test : contents.tests) {
    Json row = resultToJson(test.result);
    row.erase("id");
    // Text and keystrokes are written together or not at all; the reader refuses a test that has
    // only one of them.
    if (test.recording) {
      row["text"] = toUtf8(test.recording->text);
      row["keystrokes"] = keystrokesToJson(test.recording->keystrokes);
      // An empty list is still written, which keeps "no deletions were made" apart from "deletions
      // were not kept".
      if (test.recording->corrections) row["corrections"] = correctionsToJson(*test.recording->corrections);
    }
    results.push_back(std::move(row));
  }
  const Json document{{"format", kExportFormatName},
                      {"formatVersion", kExportFormatVersion},
                      {"exportedAt", exportedAt},
                      {"results", std::move(results)},
                      {"keyStats", keyStatsToJson(contents.keyStats)},
                      {"favorites", favoritesToJson(contents.favorites)},
                      {"settings", contents.settings},
                      {"personalBest", contents.personalBest}};
  // The replace handler puts U+FFFD in place of invalid UTF-8; the default handler would throw and
  // lose the whole export.
  return document.dump(1, '\t', false, Json::error_handler_t::replace);
}

std::string resultsCsv(const std::vector<StoredTest>& tests) {
  std::string out;
  putRow(out, {"timestamp", "date", "mode", "label", "language", "wpm", "raw", "accuracy", "consistency",
               "durationMs", "correct", "incorrect", "extra", "missed", "invalid", "repeated", "keystrokes",
               "corrections"});
  for (const StoredTest& t : tests) {
    const TestResult& r = t.result;
    // The views point into temporary strings that live until putRow returns, so the list must stay
    // inside the call. A test without a recording shows 0 keystrokes but an empty corrections
    // field, since 0 there means that none were made.
    putRow(out, {std::to_string(r.timestamp), isoUtc(r.timestamp), r.mode, r.modeLabel, r.language,
                 std::to_string(r.wpm), std::to_string(r.rawWpm), std::to_string(r.accuracy),
                 std::to_string(r.consistency), number(r.durationMs), std::to_string(r.chars.correct),
                 std::to_string(r.chars.incorrect), std::to_string(r.chars.extra), std::to_string(r.chars.missed),
                 r.invalid ? "1" : "0", r.repeated ? "1" : "0",
                 std::to_string(t.recording ? t.recording->keystrokes.size() : 0),
                 t.recording && t.recording->corrections ? std::to_string(t.recording->corrections->size()) : ""});
  }
  return out;
}

std::string keystrokesCsv(const std::vector<StoredTest>& tests) {
  std::string out;
  putRow(out, {"timestamp", "ms", "index", "expected", "typed", "correct"});
  for (const StoredTest& t : tests) {
    if (!t.recording) continue;
    const std::string timestamp = std::to_string(t.result.timestamp);
    // An expected character of zero gives an empty field instead of a NUL in the file.
    for (const Keystroke& k : t.recording->keystrokes)
      putRow(out, {timestamp, number(k.t), std::to_string(k.index), k.expected ? toUtf8(k.expected) : std::string(),
                   toUtf8(k.typed), k.correct ? "1" : "0"});
  }
  return out;
}

bool sameTest(const TestResult& a, const TestResult& b) {
  // Figures are compared exactly, durationMs included, which holds across an export because
  // doubles are dumped in a form that reads back to the same value. Language, flags, timeline and
  // recording take no part.
  return a.timestamp == b.timestamp && a.modeLabel == b.modeLabel && a.mode == b.mode && a.wpm == b.wpm &&
         a.rawWpm == b.rawWpm && a.accuracy == b.accuracy && a.consistency == b.consistency &&
         a.durationMs == b.durationMs && a.chars == b.chars;
}

}  // namespace quillow
