// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/json_forms.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "formats/keystroke_codec.hpp"
#include "formats/record_checks.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// A whole number within [low, high] (87 or 87.0), or nothing: a float outside the range of the
// integer it is read into, or a literal beyond 64 bits, must never reach a conversion.
std::optional<std::int64_t> wholeIn(const Json& v, std::int64_t low, std::int64_t high) {
  std::int64_t n = 0;
  // Unsigned is tested first because is_number_integer() is true for unsigned values as well, and
  // one above 2^63 - 1 would turn negative if read as signed.
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    if (u > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    n = std::int64_t(u);
  } else if (v.is_number_integer()) {
    n = v.get<std::int64_t>();
  } else if (v.is_number_float()) {
    const double d = v.get<double>();
    // 2^63 is exact as a double; every whole double below it fits.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9.223372036854775808e18 || d >= 9.223372036854775808e18)
      return std::nullopt;
    // Exact after the checks above: 87.0 gives 87, while 87.5 fails the floor comparison and 1e19
    // the range.
    n = std::int64_t(d);
  } else {
    return std::nullopt;
  }
  if (n < low || n > high) return std::nullopt;
  return n;
}

// Takes the full range of int, negatives included; 3000000000 gives nothing. Whether a count may
// be negative is left to the callers.
std::optional<int> intIn(const Json& v) {
  auto n = wholeIn(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return n ? std::optional<int>(int(*n)) : std::nullopt;
}

// Takes integers and floats alike, but not infinity or NaN; NaN would slip through later range
// checks, because comparisons with it are false.
std::optional<double> finiteIn(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// Reads optional numeric members: a missing one keeps its default, one that is there but not a
// number of the member's range marks the whole record damaged.
class NumberReader {
 public:
  // Keeps a reference, so the object must outlive the reader.
  explicit NumberReader(const Json& object) : object_(object) {}
  // Once false it stays false, so a caller can read every member and ask a single time at the end.
  bool ok() const { return ok_; }
  // The type of the target picks the overload and with it the accepted range: int here, 64 bits
  // below.
  void whole(const char* key, int& out) { read(key, out, intIn); }
  void whole(const char* key, std::int64_t& out) {
    read(key, out, [](const Json& v) {
      return wholeIn(v, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    });
  }
  void real(const char* key, double& out) { read(key, out, finiteIn); }

 private:
  template <typename T, typename Convert>
  void read(const char* key, T& out, Convert convert) {
    auto it = object_.find(key);
    if (it == object_.end()) return;
    // On failure the target keeps its earlier value. A member that is null counts as present and
    // therefore as damaged.
    if (auto v = convert(*it)) out = *v;
    else ok_ = false;
  }
  const Json& object_;
  bool ok_ = true;
};

// More lenient than NumberReader: a member of the wrong type gives the fallback, just as a missing
// one does, and marks nothing as damaged.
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
    // The character is both the member's name and its "char"; keyStatsFromJson goes by the name
    // alone.
    out[toUtf8(ch)] = Json{{"char", toUtf8(ch)},
                           {"hits", e.hits},
                           {"misses", e.misses},
                           {"totalTimeMs", e.totalTimeMs},
                           {"samples", e.samples}};
  }
  return out;
}

KeyStatsMap keyStatsFromJson(const Json& value, std::size_t* skipped) {
  KeyStatsMap stats;
  // A value that is not an object gives empty statistics and leaves the skipped count as it was.
  if (!value.is_object()) return stats;
  std::size_t damaged = 0;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const std::u32string key = fromUtf8(it.key());
    // The name must decode to exactly one code point, so "" and "ab" are damaged while a two-byte
    // "é" is accepted. Once the map is full, every further entry counts as damaged too.
    if (key.size() != 1 || !it.value().is_object() || stats.size() >= limits::kMaxDistinctChars) {
      ++damaged;
      continue;
    }
    KeyStats entry{key[0]};
    NumberReader read(it.value());
    read.whole("hits", entry.hits);
    read.whole("misses", entry.misses);
    read.real("totalTimeMs", entry.totalTimeMs);
    read.whole("samples", entry.samples);
    // The entry is filled in and checked on its own first, so a refused one leaves nothing behind
    // in the map.
    if (read.ok() && isPlausibleKeyStats(entry)) stats.at(key[0]) = entry;
    else ++damaged;
  }
  // Adds to the caller's count instead of setting it, so one counter can run over several reads;
  // null means that nobody asks.
  if (skipped) *skipped += damaged;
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
    // A quote without a text is dropped and the rest of the list is still read.
    if (!f.is_object() || !f.contains("text") || !f["text"].is_string()) continue;
    // A missing or mistyped author becomes "Unknown", and missing words stay 0; a word count that
    // is negative or not whole drops the quote.
    FavoriteQuote quote{f["text"].get<std::string>(), stringOr(f, "author", "Unknown"), 0, stringOr(f, "length")};
    NumberReader read(f);
    read.whole("words", quote.words);
    if (read.ok() && quote.words >= 0) out.push_back(std::move(quote));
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
  // Written only for a result that has one; exportJson takes it out again.
  if (r.id) out["id"] = *r.id;
  return out;
}

std::optional<TestResult> resultFromJson(const Json& v) {
  if (!v.is_object()) return std::nullopt;
  TestResult r;
  // An id of another type is ignored and does not damage the result.
  if (v.contains("id") && v["id"].is_number_integer()) r.id = v["id"].get<std::int64_t>();
  NumberReader read(v);
  read.whole("timestamp", r.timestamp);
  r.mode = stringOr(v, "mode");
  r.modeLabel = stringOr(v, "modeLabel");
  r.language = stringOr(v, "language");
  read.whole("wpm", r.wpm);
  read.whole("rawWpm", r.rawWpm);
  read.whole("accuracy", r.accuracy);
  read.whole("consistency", r.consistency);
  read.real("durationMs", r.durationMs);
  // Gathers the verdicts of several readers: the one for the row, the one for chars and one per
  // timeline sample. It is judged once, after all have run.
  bool ok = read.ok();
  if (auto it = v.find("chars"); it != v.end() && it->is_object()) {
    NumberReader chars(*it);
    chars.whole("correct", r.chars.correct);
    chars.whole("incorrect", r.chars.incorrect);
    chars.whole("extra", r.chars.extra);
    chars.whole("missed", r.chars.missed);
    ok = ok && chars.ok();
  }
  if (auto it = v.find("timeline"); it != v.end() && it->is_array()) {
    // Bounds the length before memory is reserved for it. The limit is one sample per second of
    // the longest test and one more: a maximum of 60000 ms would allow 61.
    if (it->size() > std::size_t(limits::kMaxDurationMs / 1000) + 1) return std::nullopt;
    r.timeline.reserve(it->size());
    for (const Json& s : *it) {
      // An entry that is not an object is left out, whereas a damaged number inside one refuses
      // the whole result.
      if (!s.is_object()) continue;
      TimelineSample sample;
      NumberReader at(s);
      at.whole("second", sample.second);
      at.whole("raw", sample.raw);
      at.whole("wpm", sample.wpm);
      at.whole("errors", sample.errors);
      ok = ok && at.ok();
      r.timeline.push_back(sample);
    }
  }
  if (auto it = v.find("errorsByChar"); it != v.end() && it->is_object()) {
    if (it->size() > limits::kMaxDistinctChars) return std::nullopt;
    for (auto e = it->begin(); e != it->end(); ++e) {
      // A count that is not a whole number within int refuses the result at once instead of being
      // left out.
      const auto count = intIn(e.value());
      if (!count) return std::nullopt;
      r.errorsByChar.at(e.key()) = *count;
    }
  }
  if (!ok) return std::nullopt;
  // The flags are lenient: missing or mistyped ones read as false. Imports have checked their
  // presence and type beforehand in isWholeResult.
  r.invalid = boolOr(v, "invalid", false);
  r.repeated = boolOr(v, "repeated", false);
  return r;
}

}  // namespace quillow

// --- resume records ---

namespace quillow {

namespace {

std::optional<Status> statusFromName(const std::string& name) {
  // Goes through statusName, so reading and writing share one set of names. A new status must be
  // added to this list, or snapshots holding it are refused.
  for (Status s : {Status::Idle, Status::Running, Status::Paused, Status::Finished})
    if (name == statusName(s)) return s;
  return std::nullopt;
}

// Absence is written as null, which MemberReader::optionalNumber takes back as absence.
Json optionalNumber(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

// The second half covers non-negative numbers stored as signed, which is how values built in
// memory from an int are kept.
bool isCount(const Json& v) { return v.is_number_unsigned() || (v.is_number_integer() && v.get<std::int64_t>() >= 0); }

// Reads members of one object; a member of the wrong type, or a required one missing, fails the whole read.
class MemberReader {
 public:
  // Keeps a reference, as do the pointers get() returns: they are good only while the object
  // lives.
  explicit MemberReader(const Json& object) : object_(object) {}
  bool ok() const { return ok_; }

  // Null means missing, and only a required member's absence fails the read. A member holding JSON
  // null comes back as a pointer, so callers must test for it.
  const Json* get(const char* key, bool required) {
    auto it = object_.find(key);
    if (it != object_.end()) return &*it;
    if (required) ok_ = false;
    return nullptr;
  }
  void text(const char* key, std::string& out, bool required = false) {
    // Both arms of the conditional must have the same type; the assignment is cast to void to
    // match fail().
    if (const Json* v = get(key, required)) v->is_string() ? void(out = v->get<std::string>()) : fail();
  }
  void text(const char* key, std::u32string& out, bool required = false) {
    if (const Json* v = get(key, required)) v->is_string() ? void(out = fromUtf8(v->get_ref<const std::string&>())) : fail();
  }
  // Unlike optionalNumber below, this treats null as a failure: the member may be missing, but if
  // present it must be a finite number.
  void number(const char* key, double& out) {
    if (const Json* v = get(key, false)) {
      if (auto d = finiteIn(*v)) out = *d;
      else fail();
    }
  }
  void optionalNumber(const char* key, std::optional<double>& out) {
    const Json* v = get(key, false);
    // Missing and null both leave the target untouched, so it must be empty beforehand to come out
    // empty.
    if (!v || v->is_null()) return;
    if (auto d = finiteIn(*v)) out = *d;
    else fail();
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
    // Each keystroke adds one code point to both strings and one digit to the flags, so position i
    // in every column is keystroke i. Typing "a" for "a" and then "é" for "e" gives expected "ae",
    // typed "aé" and correct "10".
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
  // Returns null for a missing member, where indexing the const object directly would be
  // undefined.
  const auto member = [&v](const char* key) -> const Json* {
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
  };
  const Json *t = member("t"), *index = member("index"), *expected = member("expected"), *typed = member("typed"),
             *correct = member("correct");
  if (!t || !index || !expected || !typed || !correct || !t->is_array() || !index->is_array() ||
      !expected->is_string() || !typed->is_string() || !correct->is_string())
    return std::nullopt;
  // Decoded before the lengths are compared, because a column's length counts code points: "é" is
  // two bytes but one keystroke.
  const std::u32string expectedChars = fromUtf8(expected->get_ref<const std::string&>());
  const std::u32string typedChars = fromUtf8(typed->get_ref<const std::string&>());
  const std::string& flags = correct->get_ref<const std::string&>();
  const std::size_t n = t->size();
  // The loop below indexes all five columns without further checks and relies on this.
  if (index->size() != n || expectedChars.size() != n || typedChars.size() != n || flags.size() != n)
    return std::nullopt;
  std::vector<Keystroke> keys;
  keys.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Json& ti = (*t)[i];
    const Json& ii = (*index)[i];
    const auto time = finiteIn(ti);
    // An index may be written 3 or 3.0, but a negative one is refused, so the conversion to size_t
    // cannot wrap. No upper bound is set here.
    const auto at = wholeIn(ii, 0, std::numeric_limits<std::int64_t>::max());
    if (!time || !at || (flags[i] != '0' && flags[i] != '1')) return std::nullopt;
    // Times pass through keptKeystrokeTime, so keystrokes read from JSON agree with those in the
    // packed form.
    keys.push_back({keptKeystrokeTime(*time), std::size_t(*at), expectedChars[i], typedChars[i], flags[i] == '1'});
  }
  return keys;
}

namespace {

std::optional<SessionSnapshot> readResumeSnap(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  auto it = value.find("snap");
  // A missing snapshot and a damaged one look alike to the caller: both give null.
  return it == value.end() ? std::nullopt : snapshotFromJson(*it);
}

// The pointer leads into the given value and must not outlive it.
const Json* refObject(const Json& value) {
  auto it = value.find("ref");
  return it != value.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

Json snapshotToJson(const SessionSnapshot& snap) {
  Json verseMarks = Json::array();
  for (const VerseMark& m : snap.verseMarks) verseMarks.push_back(Json{{"index", m.index}, {"n", m.n}});
  // The typed text is not held separately: it is the target's first typedLength characters. With
  // target "hello" and length 3, "hel" is written. The minimum keeps the length within the target.
  const std::size_t typedLength = std::min(snap.typedLength, snap.target.size());
  // Some member names differ from the fields they hold, such as "timeLeft" for secondsLeft and
  // "meta" for whatever textOrigin picks for the mode. snapshotFromJson must use the same names,
  // as an optional member it does not find just keeps its default.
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
  // Only these four are required here; the members read after them may be missing, but one of the
  // wrong type still fails the snapshot.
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
  // What was typed must be a prefix of the target, since only its length is kept. With target
  // "hello", "hel" gives length 3, while "help" is refused.
  if (!parsedStatus || !parsedMode || typed.size() > snap.target.size() || snap.target.compare(0, typed.size(), typed) != 0)
    return std::nullopt;
  snap.status = *parsedStatus;
  snap.mode = *parsedMode;
  // Needs snap.mode set already, because the mode decides which field holds the origin. For a mode
  // without such a field the text is dropped.
  if (std::string* field = textOrigin(snap, snap.mode)) *field = std::move(origin);
  snap.typedLength = typed.size();

  // read.ok() has been asked already, so from here on each pointer is tested itself.
  const Json* keystrokes = read.get("keystrokes", true);
  auto keys = keystrokes ? keystrokesFromJson(*keystrokes) : std::nullopt;
  if (!keys) return std::nullopt;
  snap.keystrokes = std::move(*keys);
  if (snap.keystrokes.size() > limits::kMaxKeystrokes) return std::nullopt;
  // Missing or null means that there is no result yet; one that is present but damaged refuses the
  // whole snapshot instead of losing it silently.
  if (const Json* result = read.get("result", false); result && !result->is_null()) {
    if (!result->is_object()) return std::nullopt;
    snap.result = resultFromJson(*result);
    if (!snap.result) return std::nullopt;
  }
  if (const Json* marks = read.get("verseMarks", false)) {
    if (!marks->is_array()) return std::nullopt;
    for (const Json& m : *marks) {
      // isCount must pass before the conversion to size_t, which would turn -1 into a huge index.
      if (!m.is_object() || !m.contains("index") || !isCount(m["index"]) || !m.contains("n")) return std::nullopt;
      // Stricter than intIn alone, which would also take 3.0.
      const auto n = m["n"].is_number_integer() ? intIn(m["n"]) : std::nullopt;
      if (!n) return std::nullopt;
      snap.verseMarks.push_back({m["index"].get<std::size_t>(), *n});
    }
  }
  // Comes last because it looks at the members together, once all of them are filled in.
  if (!isPlausibleSnapshot(snap)) return std::nullopt;
  return snap;
}

Json resumeRecordToJson(const ResumeRecord& record) {
  Json ref = std::visit(
      [](const auto& r) -> Json {
        // The two kinds of reference have different members, so the branch must be chosen at
        // compile time; an ordinary if would not compile. The JSON does not name its kind, so the
        // reader has to know whether to call sourceResumeFromJson or bibleResumeFromJson.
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
  // The reference is looked up only once the snapshot has been read, so a null pointer stands for
  // either failure and snap is known to hold a value afterwards.
  const Json* ref = snap ? refObject(value) : nullptr;
  if (!ref) return std::nullopt;
  SourceRef source;
  MemberReader read(*ref);
  read.text("rootPath", source.rootPath, true);
  read.text("rel", source.rel, true);
  read.text("name", source.name);
  if (!read.ok()) return std::nullopt;
  // Falls back to the last part of the path: "a/b.txt" gives "b.txt". Without a slash rfind
  // returns npos, and adding 1 wraps to 0, so the whole path becomes the name.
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
  // The order matters: a missing chapter leaves a null pointer but also makes read.ok() false,
  // which ends the condition before the pointer is used.
  if (!read.ok() || bible.book.empty() || !chapter->is_number_integer() || chapter->get<std::int64_t>() < 1 ||
      chapter->get<std::int64_t>() > std::numeric_limits<int>::max())
    return std::nullopt;
  // Fits an int, because the range from 1 to its maximum was checked above.
  bible.chapter = chapter->get<int>();
  return ResumeRecord{std::move(*snap), std::move(bible)};
}

}  // namespace quillow
