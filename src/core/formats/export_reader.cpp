// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/export_reader.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "formats/corrections.hpp"
#include "formats/json_forms.hpp"
#include "text/json_reading.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// Streams an export document through an event parse and rebuilds its contents without building the
// whole JSON tree. readWith drives the parse; ExportEvents tracks its place in the document,
// assembles one head member or one test at a time, and sends each test through testFromJson to the
// sink or into the contents. The head is judged only after the parse, because format and version
// may follow the results in the file. A sink can therefore have received tests from a document
// that is refused in the end, so they count only once contents are returned.
bool isInteger(const Json& v, const char* key) {
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer();
}
// Compares the exact stored type. A parsed non-negative integer has a type of its own, apart from
// negative ones, so numbers go through isInteger or isNumber instead.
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
  // These must be written as integers: 87.0 is a float and fails here, although the row reader
  // alone would take it.
  for (const char* key : {"timestamp", "wpm", "rawWpm", "accuracy", "consistency"})
    if (!isInteger(v, key)) return false;
  for (const char* key : {"mode", "modeLabel", "language"})
    if (!isOf(v, key, Json::value_t::string)) return false;
  for (const char* key : {"invalid", "repeated"})
    if (!isOf(v, key, Json::value_t::boolean)) return false;
  return isNumber(v, "durationMs") && isOf(v, "chars", Json::value_t::object) &&
         isOf(v, "timeline", Json::value_t::array) && isOf(v, "errorsByChar", Json::value_t::object);
}

std::optional<StoredTest> testFromJson(const Json& v, std::int64_t latestMs) {
  if (!isWholeResult(v)) return std::nullopt;
  // This reader forgives missing members, so the strict check above has to come first.
  auto result = resultFromJson(v);
  if (!result) return std::nullopt;
  // An id names a row of the database the export came from and means nothing in another one.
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
    // Corrections without keystrokes give null here and refuse the test, so the recording is known
    // to exist when it is dereferenced below.
    auto corrections = hasKeys ? correctionsFromJson(v["corrections"]) : std::nullopt;
    if (!corrections) return std::nullopt;
    test.recording->corrections = std::move(*corrections);
  }
  if (!isPlausibleTest(test, latestMs)) return std::nullopt;
  return test;
}

// The best speed the document carries; 0 when it has none a real test gives.
int personalBestOf(const Json& v) {
  auto it = v.find("personalBest");
  if (it == v.end() || !it->is_number_integer()) return 0;
  // An unsigned value of 2^63 or more turns negative in this conversion and then fails the test
  // for being above zero.
  const std::int64_t best = it->get<std::int64_t>();
  return best > 0 && best <= limits::kMaxWpm ? int(best) : 0;
}

// The document's events: its members other than the results are kept whole (those the reader
// knows), each result is built on its own and handed on.
class ExportEvents : public JsonEvents<ExportEvents> {
 public:
  ExportEvents(std::int64_t latestMs, const ImportSink& sink, ExportContents& contents)
      : latestMs_(latestMs), sink_(sink), contents_(contents) {}

  const Json& head() const { return head_; }
  bool isBroken() const { return broken_; }
  bool rootIsObject() const { return rootIsObject_; }
  bool resultsSeen() const { return resultsSeen_; }
  bool cancelled() const { return cancelled_; }
  std::size_t taken() const { return taken_; }
  std::size_t skipped() const { return skipped_; }

  bool named(std::string k) {
    // Keys inside a value being built belong to that value. Only the root's own keys reach
    // member_, which must still name the member when its value is complete.
    if (capture_.active()) capture_.key(std::move(k));
    else member_ = std::move(k);
    return true;
  }
  bool broken() {
    // Marks unreadable text, as opposed to a stop this class asked for by returning false;
    // readWith words the two differently.
    broken_ = true;
    return false;
  }
  bool scalar(Json v) {
    // Control passes to captured() only when the builder reports its value complete; until then
    // the parse simply goes on.
    if (capture_.active()) return !capture_.value(std::move(v)) || captured();
    switch (place_) {
      case Place::Outside:
        return false;  // not an object: not an export
      case Place::Root:
        if (isHeadMember()) head_[member_] = std::move(v);
        return true;
      case Place::Results:
        ++skipped_;  // a test that is not an object
        return askToGoOn();
    }
    return false;
  }

  bool opening(Json container) {
    if (capture_.active()) {
      capture_.open(std::move(container));
      return true;
    }
    switch (place_) {
      case Place::Outside:
        if (!container.is_object()) return false;
        rootIsObject_ = true;
        place_ = Place::Root;
        return true;
      case Place::Root:
        // Only the first "results" array is streamed. A second one, or a "results" of another
        // type, is consumed below as an unknown member, and without an array resultsSeen_ stays
        // false.
        if (member_ == "results" && container.is_array() && !resultsSeen_) {
          resultsSeen_ = true;
          place_ = Place::Results;
          return true;
        }
        // Unknown members go through the builder too. Otherwise their inner keys and brackets
        // would be taken for the document's own and upset place_.
        capture_.begin(isHeadMember());
        capture_.open(std::move(container));
        return true;
      case Place::Results:
        // An array among the results is consumed the same way and then counted as one skipped
        // test.
        capture_.begin(container.is_object());
        capture_.open(std::move(container));
        return true;
    }
    return false;
  }

  bool closing() {
    if (capture_.active()) return !capture_.close() || captured();
    // Reached only for the results array or the root object, as the builder takes the closings of
    // everything else.
    place_ = place_ == Place::Results ? Place::Root : Place::Outside;
    return true;
  }

 private:
  enum class Place { Outside, Root, Results };

  // A value built whole: a member of the head, or one test.
  bool captured() {
    Json value = capture_.take();
    // Building a value leaves place_ alone, so it still tells where the value began.
    if (place_ == Place::Root) {
      if (isHeadMember()) head_[member_] = std::move(value);
      return true;
    }
    auto test = value.is_object() ? testFromJson(value, latestMs_) : std::nullopt;
    // Lets go of the JSON tree before the sink runs, so that the tree and the finished test are
    // not both held while it is stored.
    value = Json();
    if (!test) {
      ++skipped_;
      return askToGoOn();
    }
    // Counted before the sink is asked, so a test the sink refuses is still in the figure.
    ++taken_;
    if (sink_.test) {
      if (!sink_.test(std::move(*test))) return cancel();
    } else {
      contents_.tests.push_back(std::move(*test));
    }
    return askToGoOn();
  }

  // Without a keepGoing callback the reading goes on; an answer of false is recorded by cancel(),
  // which also returns the false that stops the parse.
  bool askToGoOn() { return !sink_.keepGoing || sink_.keepGoing() || cancel(); }
  bool cancel() {
    cancelled_ = true;
    return false;
  }
  bool isHeadMember() const {
    return member_ == "format" || member_ == "formatVersion" || member_ == "keyStats" || member_ == "favorites" ||
           member_ == "settings" || member_ == "personalBest";
  }

  std::int64_t latestMs_;
  // Sink and contents are held by reference and must outlive the parse.
  const ImportSink& sink_;
  ExportContents& contents_;
  JsonBuilder capture_;
  Json head_ = Json::object();
  std::string member_;
  Place place_ = Place::Outside;
  bool broken_ = false, rootIsObject_ = false, resultsSeen_ = false, cancelled_ = false;
  std::size_t taken_ = 0, skipped_ = 0;
};

template <typename Input>
ImportReading readWith(Input&& input, std::int64_t latestMs, const ImportSink& sink) {
  ImportReading out;
  ExportContents contents;
  ExportEvents events(latestMs, sink, contents);
  // False for broken text and also when a handler stopped the parse, so the flags of events are
  // needed to tell which it was.
  const bool whole = Json::sax_parse(std::forward<Input>(input), &events);
  out.taken = events.taken();
  out.skipped = events.skipped();
  // Cancelling also leaves the parse incomplete with an object as root, so it must be tested
  // before the damage check, which would claim it.
  if (events.cancelled()) {
    out.cancelled = true;
    out.error = "The import was cancelled; nothing was changed.";
    return out;
  }
  const Json& v = events.head();
  // The order decides the message. A root that is not an object stops the parse too, but falls
  // through to "not a Quillow export"; a newer version is named before missing results, since its
  // layout may differ. The type tests come before v["format"] and v["formatVersion"] because
  // indexing a const object by a missing key is undefined.
  if (events.isBroken() || (!whole && events.rootIsObject()))
    out.error = "The file is damaged: it is not a whole JSON document.";
  else if (!events.rootIsObject() || !isOf(v, "format", Json::value_t::string) || v["format"] != kExportFormatName)
    out.error = "This file is not a Quillow export.";
  else if (!isInteger(v, "formatVersion") || v["formatVersion"].get<std::int64_t>() < 1)
    out.error = "The file is damaged: its format version cannot be read.";
  else if (v["formatVersion"].get<std::int64_t>() > kExportFormatVersion)
    out.error = "This export was made by a newer version of Quillow.";
  else if (!events.resultsSeen())
    out.error = "The file is damaged: it has no results.";
  if (!out.error.empty()) return out;
  // The remaining members are optional: a missing one keeps its default, and the readers drop
  // damaged entries without refusing the document.
  if (v.contains("keyStats")) contents.keyStats = keyStatsFromJson(v["keyStats"]);
  if (v.contains("favorites")) contents.favorites = favoritesFromJson(v["favorites"]);
  if (isOf(v, "settings", Json::value_t::object)) contents.settings = v["settings"];
  contents.personalBest = personalBestOf(v);
  // Set only on this path, so contents and an error are never returned together.
  out.contents = std::move(contents);
  return out;
}

std::string testsText(std::size_t n) { return n == 1 ? "1 test" : std::to_string(n) + " tests"; }

}  // namespace

ImportReading readExport(std::istream& in, std::int64_t latestMs, const ImportSink& sink) {
  return readWith(in, latestMs, sink);
}

ImportReading readExportJson(std::string_view document, std::int64_t latestMs) {
  // The empty sink has neither callback: tests collect in the contents and nothing can cancel. The
  // temporary lives until readWith returns.
  return readWith(document, latestMs, ImportSink{});
}

std::string importResultLine(const std::string& fileName, int added, std::size_t taken, std::size_t skipped) {
  // Added may be below taken when some tests were stored before. With 0 added and 3 taken the line
  // says there was nothing new; with 0 of both it says "imported 0 tests", and a negative count is
  // shown as 0.
  std::string line = added == 0 && taken > 0
                         ? "nothing new in " + fileName + ": every test in it is stored already"
                         : "imported " + testsText(std::size_t(std::max(added, 0))) + " from " + fileName;
  if (skipped > 0) line += ", skipped " + (skipped == 1 ? std::string("1 damaged one") : std::to_string(skipped) + " damaged ones");
  return line;
}

}  // namespace quillow
