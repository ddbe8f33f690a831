#include "formats/data_export.hpp"

#include <charconv>
#include <ctime>

#include "formats/corrections.hpp"
#include "formats/json_forms.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

constexpr const char* kFormatName = "quillow-export";

bool isInteger(const Json& v, const char* key) {
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer();
}
bool isOf(const Json& v, const char* key, Json::value_t type) {
  auto it = v.find(key);
  return it != v.end() && it->type() == type;
}
bool isNumber(const Json& v, const char* key) {
  auto it = v.find(key);
  return it != v.end() && it->is_number();
}

// Every member a stored row has, of its type; the lenient row reader fills in the rest.
bool isWholeResult(const Json& v) {
  if (!v.is_object()) return false;
  for (const char* key : {"timestamp", "wpm", "rawWpm", "accuracy", "consistency"})
    if (!isInteger(v, key)) return false;
  for (const char* key : {"mode", "modeLabel", "language"})
    if (!isOf(v, key, Json::value_t::string)) return false;
  for (const char* key : {"invalid", "repeated"})
    if (!isOf(v, key, Json::value_t::boolean)) return false;
  return isNumber(v, "durationMs") && isOf(v, "chars", Json::value_t::object) &&
         isOf(v, "timeline", Json::value_t::array) && isOf(v, "errorsByChar", Json::value_t::object);
}

std::optional<StoredTest> testFromJson(const Json& v) {
  if (!isWholeResult(v)) return std::nullopt;
  auto result = resultFromJson(v);
  if (!result) return std::nullopt;
  result->id.reset();
  StoredTest test{std::move(*result), std::nullopt};
  const bool hasText = v.contains("text"), hasKeys = v.contains("keystrokes");
  if (hasText != hasKeys) return std::nullopt;
  if (hasKeys) {
    if (!v["text"].is_string()) return std::nullopt;
    auto keys = keystrokesFromJson(v["keystrokes"]);
    if (!keys) return std::nullopt;
    test.recording = TestRecording{fromUtf8(v["text"].get_ref<const std::string&>()), std::move(*keys)};
  }
  if (v.contains("corrections")) {  // absent: the test was recorded before deletions were kept
    auto corrections = hasKeys ? correctionsFromJson(v["corrections"]) : std::nullopt;
    if (!corrections) return std::nullopt;
    test.recording->corrections = std::move(*corrections);
  }
  return test;
}

// The best speed the document carries; 0 when it has none a test could reach.
int personalBestOf(const Json& v) {
  auto it = v.find("personalBest");
  if (it == v.end() || !it->is_number_integer()) return 0;
  const std::int64_t best = it->get<std::int64_t>();
  return best > 0 && best <= kMaxPersonalBest ? int(best) : 0;
}

std::string isoUtc(std::int64_t ms) {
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
  const bool formulaLike = !field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
  if (!formulaLike && field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  if (formulaLike) out += '\'';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void putRow(std::string& out, std::initializer_list<std::string_view> fields) {
  bool first = true;
  for (std::string_view f : fields) {
    if (!first) out += ',';
    first = false;
    putField(out, f);
  }
  out += "\r\n";
}

// The shortest text that reads back as `v`.
std::string number(double v) {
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
    if (test.recording) {
      row["text"] = toUtf8(test.recording->text);
      row["keystrokes"] = keystrokesToJson(test.recording->keystrokes);
      if (test.recording->corrections) row["corrections"] = correctionsToJson(*test.recording->corrections);
    }
    results.push_back(std::move(row));
  }
  const Json document{{"format", kFormatName},
                      {"formatVersion", kExportFormatVersion},
                      {"exportedAt", exportedAt},
                      {"results", std::move(results)},
                      {"keyStats", keyStatsToJson(contents.keyStats)},
                      {"favorites", favoritesToJson(contents.favorites)},
                      {"settings", contents.settings},
                      {"personalBest", contents.personalBest}};
  return document.dump(1, '\t', false, Json::error_handler_t::replace);
}

ImportReading readExportJson(std::string_view document) {
  const Json v = Json::parse(document, nullptr, false);
  if (v.is_discarded()) return {std::nullopt, "The file is damaged: it is not a whole JSON document."};
  if (!v.is_object() || !isOf(v, "format", Json::value_t::string) || v["format"] != kFormatName)
    return {std::nullopt, "This file is not a Quillow export."};
  if (!isInteger(v, "formatVersion") || v["formatVersion"].get<std::int64_t>() < 1)
    return {std::nullopt, "The file is damaged: its format version cannot be read."};
  if (v["formatVersion"].get<std::int64_t>() > kExportFormatVersion)
    return {std::nullopt, "This export was made by a newer version of Quillow."};
  if (!isOf(v, "results", Json::value_t::array)) return {std::nullopt, "The file is damaged: it has no results."};
  ExportContents contents;
  const Json& rows = v["results"];
  contents.tests.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto test = testFromJson(rows[i]);
    if (!test) return {std::nullopt, "The file is damaged: test " + std::to_string(i + 1) + " cannot be read."};
    contents.tests.push_back(std::move(*test));
  }
  if (v.contains("keyStats")) contents.keyStats = keyStatsFromJson(v["keyStats"]);
  if (v.contains("favorites")) contents.favorites = favoritesFromJson(v["favorites"]);
  if (isOf(v, "settings", Json::value_t::object)) contents.settings = v["settings"];
  contents.personalBest = personalBestOf(v);
  return {std::move(contents), {}};
}

std::string resultsCsv(const std::vector<StoredTest>& tests) {
  std::string out;
  putRow(out, {"timestamp", "date", "mode", "label", "language", "wpm", "raw", "accuracy", "consistency",
               "durationMs", "correct", "incorrect", "extra", "missed", "invalid", "repeated", "keystrokes",
               "corrections"});
  for (const StoredTest& t : tests) {
    const TestResult& r = t.result;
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
    for (const Keystroke& k : t.recording->keystrokes)
      putRow(out, {timestamp, number(k.t), std::to_string(k.index), k.expected ? toUtf8(k.expected) : std::string(),
                   toUtf8(k.typed), k.correct ? "1" : "0"});
  }
  return out;
}

bool sameTest(const TestResult& a, const TestResult& b) {
  return a.timestamp == b.timestamp && a.modeLabel == b.modeLabel && a.mode == b.mode && a.wpm == b.wpm &&
         a.rawWpm == b.rawWpm && a.accuracy == b.accuracy && a.consistency == b.consistency &&
         a.durationMs == b.durationMs && a.chars == b.chars;
}

}  // namespace quillow
