#include "formats/json_forms.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "text/unicode.hpp"

namespace quillow {

namespace {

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

bool boolOr(const Json& object, const char* key, bool fallback) {
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

}  // namespace

Json keyStatsToJson(const KeyStatsMap& stats) {
  Json out = Json::object();
  for (const auto& [ch, e] : stats.entries()) {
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
  if (r.id) out["id"] = *r.id;
  return out;
}

std::optional<TestResult> resultFromJson(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  TestResult r;
  if (v.contains("id") && v["id"].is_number_integer()) r.id = v["id"].get<std::int64_t>();
  r.timestamp = numberOr<std::int64_t>(v, "timestamp", 0);
  r.mode = stringOr(v, "mode");
  r.modeLabel = stringOr(v, "modeLabel");
  r.language = stringOr(v, "language");
  r.wpm = numberOr(v, "wpm", 0);
  r.rawWpm = numberOr(v, "rawWpm", 0);
  r.accuracy = numberOr(v, "accuracy", 0);
  r.consistency = numberOr(v, "consistency", 0);
  r.durationMs = numberOr(v, "durationMs", 0.0);
  if (auto it = v.find("chars"); it != v.end() && it->is_object()) {
    r.chars = {numberOr(*it, "correct", 0), numberOr(*it, "incorrect", 0), numberOr(*it, "extra", 0),
               numberOr(*it, "missed", 0)};
  }
  if (auto it = v.find("timeline"); it != v.end() && it->is_array()) {
    for (const Json& s : *it)
      if (s.is_object())
        r.timeline.push_back({numberOr(s, "second", 0), numberOr(s, "raw", 0), numberOr(s, "wpm", 0),
                              numberOr(s, "errors", 0)});
  }
  if (auto it = v.find("errorsByChar"); it != v.end() && it->is_object()) {
    for (auto e = it->begin(); e != it->end(); ++e)
      if (e.value().is_number()) r.errorsByChar.at(e.key()) = e.value().get<int>();
  }
  r.invalid = boolOr(v, "invalid", false);
  r.repeated = boolOr(v, "repeated", false);
  return r;
}

}  // namespace quillow

// --- resume records ---

namespace quillow {

namespace {

std::optional<Status> statusFromName(const std::string& name) {
  for (Status s : {Status::Idle, Status::Running, Status::Paused, Status::Finished})
    if (name == statusName(s)) return s;
  return std::nullopt;
}

Json optionalNumber(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

bool isCount(const Json& v) { return v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0); }

// Reads members of one object; a member of the wrong type, or a required one missing, fails the whole read.
class MemberReader {
 public:
  explicit MemberReader(const Json& object) : object_(object) {}
  bool ok() const { return ok_; }

  const Json* get(const char* key, bool required) {
    auto it = object_.find(key);
    if (it != object_.end()) return &*it;
    if (required) ok_ = false;
    return nullptr;
  }
  void text(const char* key, std::string& out, bool required = false) {
    if (const Json* v = get(key, required)) v->is_string() ? void(out = v->get<std::string>()) : fail();
  }
  void text(const char* key, std::u32string& out, bool required = false) {
    if (const Json* v = get(key, required)) v->is_string() ? void(out = fromUtf8(v->get_ref<const std::string&>())) : fail();
  }
  void number(const char* key, double& out) {
    if (const Json* v = get(key, false)) v->is_number() ? void(out = v->get<double>()) : fail();
  }
  void optionalNumber(const char* key, std::optional<double>& out) {
    const Json* v = get(key, false);
    if (!v || v->is_null()) return;
    v->is_number() ? void(out = v->get<double>()) : fail();
  }
  void flag(const char* key, bool& out) {
    if (const Json* v = get(key, false)) v->is_boolean() ? void(out = v->get<bool>()) : fail();
  }
  void fail() { ok_ = false; }

 private:
  const Json& object_;
  bool ok_ = true;
};

}  // namespace

// Keystrokes as parallel columns: far fewer JSON values than one array per key.
Json keystrokesToJson(const std::vector<Keystroke>& keys) {
  Json::array_t t, index;
  t.reserve(keys.size());
  index.reserve(keys.size());
  std::u32string expected, typed;
  expected.reserve(keys.size());
  typed.reserve(keys.size());
  std::string correct;
  correct.reserve(keys.size());
  for (const Keystroke& k : keys) {
    t.emplace_back(k.t);
    index.emplace_back(k.index);
    expected.push_back(k.expected);
    typed.push_back(k.typed);
    correct.push_back(k.correct ? '1' : '0');
  }
  return Json{{"t", std::move(t)},
              {"index", std::move(index)},
              {"expected", toUtf8(expected)},
              {"typed", toUtf8(typed)},
              {"correct", std::move(correct)}};
}

std::optional<std::vector<Keystroke>> keystrokesFromJson(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  const auto member = [&v](const char* key) -> const Json* {
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
  };
  const Json *t = member("t"), *index = member("index"), *expected = member("expected"), *typed = member("typed"),
             *correct = member("correct");
  if (!t || !index || !expected || !typed || !correct || !t->is_array() || !index->is_array() ||
      !expected->is_string() || !typed->is_string() || !correct->is_string())
    return std::nullopt;
  const std::u32string expectedChars = fromUtf8(expected->get_ref<const std::string&>());
  const std::u32string typedChars = fromUtf8(typed->get_ref<const std::string&>());
  const std::string& flags = correct->get_ref<const std::string&>();
  const std::size_t n = t->size();
  if (index->size() != n || expectedChars.size() != n || typedChars.size() != n || flags.size() != n)
    return std::nullopt;
  std::vector<Keystroke> keys;
  keys.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Json& ti = (*t)[i];
    const Json& ii = (*index)[i];
    if (!ti.is_number() || !isCount(ii) || (flags[i] != '0' && flags[i] != '1')) return std::nullopt;
    keys.push_back({ti.get<double>(), ii.get<std::size_t>(), expectedChars[i], typedChars[i], flags[i] == '1'});
  }
  return keys;
}

namespace {

std::optional<SessionSnapshot> readResumeSnap(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  auto it = value.find("snap");
  return it == value.end() ? std::nullopt : snapshotFromJson(*it);
}

const Json* refObject(const Json& value) {
  auto it = value.find("ref");
  return it != value.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

Json snapshotToJson(const SessionSnapshot& snap) {
  Json verseMarks = Json::array();
  for (const VerseMark& m : snap.verseMarks) verseMarks.push_back(Json{{"index", m.index}, {"n", m.n}});
  const std::size_t typedLength = std::min(snap.typedLength, snap.target.size());
  return Json{{"mode", std::string(modeId(snap.mode))},
              {"target", toUtf8(snap.target)},
              {"typed", toUtf8(std::u32string_view(snap.target).substr(0, typedLength))},
              {"errors", toUtf8(snap.errors)},
              {"keystrokes", keystrokesToJson(snap.keystrokes)},
              {"startTime", optionalNumber(snap.startTime)},
              {"durationMs", snap.durationMs},
              {"timeLeft", snap.secondsLeft},
              {"elapsedMs", snap.elapsedMs},
              {"meta", textOrigin(snap, snap.mode) ? *textOrigin(snap, snap.mode) : std::string()},
              {"language", snap.language},
              {"modeLabel", snap.modeLabel},
              {"status", statusName(snap.status)},
              {"result", snap.result ? resultToJson(*snap.result) : Json(nullptr)},
              {"lastWasRepeat", snap.lastWasRepeat},
              {"pausedMs", snap.pausedMs},
              {"pauseStart", optionalNumber(snap.pauseStart)},
              {"lastInputMs", snap.lastInputMs},
              {"verseMarks", std::move(verseMarks)}};
}

std::optional<SessionSnapshot> snapshotFromJson(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  SessionSnapshot snap;
  MemberReader read(v);
  std::u32string typed;
  std::string status, mode, origin;
  read.text("mode", mode, true);
  read.text("target", snap.target, true);
  read.text("typed", typed, true);
  read.text("status", status, true);
  read.text("errors", snap.errors);
  read.optionalNumber("startTime", snap.startTime);
  read.number("durationMs", snap.durationMs);
  read.number("timeLeft", snap.secondsLeft);
  read.number("elapsedMs", snap.elapsedMs);
  read.text("meta", origin);
  read.text("language", snap.language);
  read.text("modeLabel", snap.modeLabel);
  read.flag("lastWasRepeat", snap.lastWasRepeat);
  read.number("pausedMs", snap.pausedMs);
  read.optionalNumber("pauseStart", snap.pauseStart);
  read.number("lastInputMs", snap.lastInputMs);
  if (!read.ok()) return std::nullopt;

  const auto parsedStatus = statusFromName(status);
  const auto parsedMode = modeFromId(mode);
  if (!parsedStatus || !parsedMode || typed.size() > snap.target.size() || snap.target.compare(0, typed.size(), typed) != 0)
    return std::nullopt;
  snap.status = *parsedStatus;
  snap.mode = *parsedMode;
  if (std::string* field = textOrigin(snap, snap.mode)) *field = std::move(origin);
  snap.typedLength = typed.size();

  const Json* keystrokes = read.get("keystrokes", true);
  auto keys = keystrokes ? keystrokesFromJson(*keystrokes) : std::nullopt;
  if (!keys) return std::nullopt;
  snap.keystrokes = std::move(*keys);
  if (const Json* result = read.get("result", false); result && !result->is_null()) {
    if (!result->is_object()) return std::nullopt;
    snap.result = resultFromJson(*result);
  }
  if (const Json* marks = read.get("verseMarks", false)) {
    if (!marks->is_array()) return std::nullopt;
    for (const Json& m : *marks) {
      if (!m.is_object() || !m.contains("index") || !isCount(m["index"]) || !m.contains("n") ||
          !m["n"].is_number_integer())
        return std::nullopt;
      snap.verseMarks.push_back({m["index"].get<std::size_t>(), m["n"].get<int>()});
    }
  }
  return snap;
}

Json resumeRecordToJson(const ResumeRecord& record) {
  Json ref = std::visit(
      [](const auto& r) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, SourceRef>)
          return Json{{"rootPath", r.rootPath}, {"rel", r.rel}, {"name", r.name}};
        else
          return Json{{"book", r.book}, {"chapter", r.chapter}};
      },
      record.ref);
  return Json{{"snap", snapshotToJson(record.snap)}, {"ref", std::move(ref)}};
}

std::optional<ResumeRecord> sourceResumeFromJson(const Json& value) {
  auto snap = readResumeSnap(value);
  const Json* ref = snap ? refObject(value) : nullptr;
  if (!ref) return std::nullopt;
  SourceRef source;
  MemberReader read(*ref);
  read.text("rootPath", source.rootPath, true);
  read.text("rel", source.rel, true);
  read.text("name", source.name);
  if (!read.ok()) return std::nullopt;
  if (source.name.empty()) source.name = source.rel.substr(source.rel.rfind('/') + 1);
  return ResumeRecord{std::move(*snap), std::move(source)};
}

std::optional<ResumeRecord> bibleResumeFromJson(const Json& value) {
  auto snap = readResumeSnap(value);
  const Json* ref = snap ? refObject(value) : nullptr;
  if (!ref) return std::nullopt;
  BibleRef bible;
  MemberReader read(*ref);
  read.text("book", bible.book, true);
  const Json* chapter = read.get("chapter", true);
  if (!read.ok() || bible.book.empty() || !chapter->is_number_integer() || chapter->get<std::int64_t>() < 1 ||
      chapter->get<std::int64_t>() > std::numeric_limits<int>::max())
    return std::nullopt;
  bible.chapter = chapter->get<int>();
  return ResumeRecord{std::move(*snap), std::move(bible)};
}

}  // namespace quillow
