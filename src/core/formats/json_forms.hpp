// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON forms of the learning data and results as the preference document and database store them.
#include <optional>
#include <variant>
#include <vector>

#include "metrics/result.hpp"
#include "sources/text_builder.hpp"
#include "store/store_types.hpp"
#include "text/json.hpp"

namespace quillow {

Json keyStatsToJson(const KeyStatsMap& stats);
// Entries that are not objects with a one-character key, whose numbers are out of range or not
// what a real key can have (record_checks), or past the first kMaxDistinctChars, are skipped and
// added to `skipped` when given.
KeyStatsMap keyStatsFromJson(const Json& value, std::size_t* skipped = nullptr);

Json favoritesToJson(const std::vector<FavoriteQuote>& favorites);
std::vector<FavoriteQuote> favoritesFromJson(const Json& value);

Json resultToJson(const TestResult& result);
// Missing members keep their defaults; null when a number is there but outside its member's range
// (or not whole where it must be). Whether the figures are plausible is record_checks' question.
std::optional<TestResult> resultFromJson(const Json& value);

// A half-typed code-lab or Bible test kept across runs, with the file or chapter it was typed in.
struct ResumeRecord {
  SessionSnapshot snap;
  std::variant<SourceRef, BibleRef> ref;
  bool operator==(const ResumeRecord&) const = default;
};

// Keystrokes as columns: { t: [ms…], index: [n…], expected: "…", typed: "…", correct: "1101…" },
// one code point (or flag) per keystroke; U+0000 in expected marks a key typed past the end.
Json keystrokesToJson(const std::vector<Keystroke>& keys);
// Null unless every column is present, of its type and of the same length.
std::optional<std::vector<Keystroke>> keystrokesFromJson(const Json& value);

// Texts are UTF-8 strings; `typed` is the accepted text itself. Keystrokes are stored as columns:
// { t: [ms…], index: [n…], expected: "…", typed: "…", correct: "1101…" }, one code point (or flag)
// per keystroke; U+0000 in expected marks a key typed past the end of the target.
Json snapshotToJson(const SessionSnapshot& snap);
// Null unless mode, target, typed, status and keystrokes are present and well formed and typed is a
// prefix of target; other members may be absent (their defaults) but not of the wrong type. Null too
// when the session is not one a real test can leave (isPlausibleSnapshot).
std::optional<SessionSnapshot> snapshotFromJson(const Json& value);

Json resumeRecordToJson(const ResumeRecord& record);
// Null when the snapshot is unreadable or the ref is not a file (source) or a chapter (bible).
std::optional<ResumeRecord> sourceResumeFromJson(const Json& value);
std::optional<ResumeRecord> bibleResumeFromJson(const Json& value);

}  // namespace quillow
