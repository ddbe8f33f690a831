/*
 * Converts key statistics, favourite quotes and test results to JSON and back. The readers fetch
 * most members through small typed helpers that return a fallback when a member is absent or has
 * another type, so one bad field does not lose the rest of a record. A value of the wrong overall
 * shape gives an empty container, or no result at all. Writer and reader share no list of names:
 * each key is spelled out on both sides, and a key renamed on one side alone would read back as
 * its fallback.
 */
#include "records/records_json.hpp"

#include "text/unicode.hpp"

namespace quillow {

namespace {

// The type read follows from the fallback passed: 0 reads an int and 0.0 a double, so changing
// that literal changes how the stored number is converted.
template <typename T>
T numberOr(const Json& object, const char* key, T fallback) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) return fallback;
  return it->get<T>();
}

std::string stringOr(const Json& object, const char* key, std::string fallback = {}) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Only a JSON true or false is accepted; a stored 1 or "true" gives the fallback.
bool boolOr(const Json& object, const char* key, bool fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

Json keyStatsToJson(const KeyStatsMap& stats) {
  // Starting from an explicit object makes an empty map come out as {} and not as null.
  Json out = Json::object();
  for (const auto& [ch, e] : stats.entries()) {
    // The character is written twice, as the key and as "char"; keyStatsFromJson takes it from the
    // key alone.
    out[toUtf8(ch)] = Json{{"char", toUtf8(ch)},
                           {"hits", e.hits},
                           {"misses", e.misses},
                           {"totalTimeMs", e.totalTimeMs},
                           {"samples", e.samples}};
  }
  return out;
}

KeyStatsMap keyStatsFromJson(const Json& value) {
  KeyStatsMap stats;
  if (!value.is_object()) return stats;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Decoded before measuring, so that a letter such as "é", which takes two bytes in UTF-8,
    // still counts as one character.
    const std::u32string key = fromUtf8(it.key());
    if (key.size() != 1 || !it.value().is_object()) continue;
    const Json& e = it.value();
    stats.at(key[0]) = KeyStats{key[0], numberOr(e, "hits", 0), numberOr(e, "misses", 0),
                                numberOr(e, "totalTimeMs", 0.0), numberOr(e, "samples", 0)};
  }
  return stats;
}

Json favoritesToJson(const std::vector<FavoriteQuote>& favorites) {
  Json out = Json::array();
  for (const auto& f : favorites)
    out.push_back(Json{{"text", f.text}, {"author", f.author}, {"words", f.words}, {"length", f.length}});
  return out;
}

std::vector<FavoriteQuote> favoritesFromJson(const Json& value) {
  std::vector<FavoriteQuote> out;
  if (!value.is_array()) return out;
  for (const Json& f : value) {
    // The text is the one member a favourite cannot do without. An entry lacking it is dropped,
    // while a missing author, word count or length is filled in.
    if (!f.is_object() || !f.contains("text") || !f["text"].is_string()) continue;
    out.push_back({f["text"].get<std::string>(), stringOr(f, "author", "Unknown"), numberOr(f, "words", 0),
                   stringOr(f, "length")});
  }
  return out;
}

Json resultToJson(const TestResult& r) {
  Json timeline = Json::array();
  for (const auto& s : r.timeline)
    timeline.push_back(Json{{"second", s.second}, {"raw", s.raw}, {"wpm", s.wpm}, {"errors", s.errors}});
  // Turns the per-character counts into an object keyed by name, the form resultFromJson iterates
  // over.
  Json errors = Json::object();
  for (const auto& [name, count] : r.errorsByChar.entries()) errors[name] = count;
  Json out{{"timestamp", r.timestamp},
           {"mode", r.mode},
           {"modeLabel", r.modeLabel},
           {"language", r.language},
           {"wpm", r.wpm},
           {"rawWpm", r.rawWpm},
           {"accuracy", r.accuracy},
           {"consistency", r.consistency},
           {"durationMs", r.durationMs},
           {"chars",
            {{"correct", r.chars.correct},
             {"incorrect", r.chars.incorrect},
             {"extra", r.chars.extra},
             {"missed", r.chars.missed}}},
           {"timeline", std::move(timeline)},
           {"errorsByChar", std::move(errors)},
           {"invalid", r.invalid},
           {"repeated", r.repeated}};
  // A result without an id gets no "id" member, and the reader then leaves the id unset again.
  if (r.id) out["id"] = *r.id;
  return out;
}

// Refuses only a value that is not an object. An empty object still gives a result, with each
// field at its default.
std::optional<TestResult> resultFromJson(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  TestResult r;
  // A fractional number or a string is not taken as an id; the field stays unset and no made-up
  // value such as 0 takes its place.
  if (v.contains("id") && v["id"].is_number_integer()) r.id = v["id"].get<std::int64_t>();
  // The type is named because a plain 0 would read an int: a present-day time in ms, about
  // 1,700,000,000,000, is far beyond the 32-bit limit of 2,147,483,647.
  r.timestamp = numberOr<std::int64_t>(v, "timestamp", 0);
  r.mode = stringOr(v, "mode");
  r.modeLabel = stringOr(v, "modeLabel");
  r.language = stringOr(v, "language");
  r.wpm = numberOr(v, "wpm", 0);
  r.rawWpm = numberOr(v, "rawWpm", 0);
  r.accuracy = numberOr(v, "accuracy", 0);
  r.consistency = numberOr(v, "consistency", 0);
  r.durationMs = numberOr(v, "durationMs", 0.0);
  // When "chars" is missing or not an object, the counts keep the defaults of TestResult.
  if (auto it = v.find("chars"); it != v.end() && it->is_object()) {
    r.chars = {numberOr(*it, "correct", 0), numberOr(*it, "incorrect", 0), numberOr(*it, "extra", 0),
               numberOr(*it, "missed", 0)};
  }
  // Samples keep their stored order, and elements that are not objects are skipped.
  if (auto it = v.find("timeline"); it != v.end() && it->is_array()) {
    for (const Json& s : *it)
      if (s.is_object())
        r.timeline.push_back({numberOr(s, "second", 0), numberOr(s, "raw", 0), numberOr(s, "wpm", 0),
                              numberOr(s, "errors", 0)});
  }
  // The type is checked before `at` is called, so a count that is not a number adds no entry for
  // its name.
  if (auto it = v.find("errorsByChar"); it != v.end() && it->is_object()) {
    for (auto e = it->begin(); e != it->end(); ++e)
      if (e.value().is_number()) r.errorsByChar.at(e.key()) = e.value().get<int>();
  }
  r.invalid = boolOr(v, "invalid", false);
  r.repeated = boolOr(v, "repeated", false);
  return r;
}

}  // namespace quillow
