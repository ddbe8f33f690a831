// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a real test can hold: the one check every reader of imported or stored tests and of parked
// sessions applies before a figure is shown. A record outside it is skipped, never clamped.
#include <cstddef>
#include <cstdint>

#include "metrics/recording.hpp"
#include "metrics/result.hpp"
#include "store/store_types.hpp"

namespace quillow {

namespace limits {
inline constexpr std::int64_t kEarliestMs = 946'684'800'000;     // 2000-01-01, before any test was kept
inline constexpr std::int64_t kLatestStoredMs = 7'258'118'400'000;  // 2200-01-01
inline constexpr std::int64_t kFutureSlackMs = 86'400'000;       // an imported test ends at most a day ahead
inline constexpr double kMaxDurationMs = 86'400'000;             // a day of typing in one test
inline constexpr int kMaxChars = 10'000'000;                     // characters of one test's text
inline constexpr int kMaxWpm = 1'000;                            // unless the counts themselves give more
inline constexpr int kMaxFigure = 1'000'000;                     // one second of a timeline, an error count
inline constexpr std::size_t kMaxDistinctChars = 1'000;          // errorsByChar entries, keyStats keys
inline constexpr std::size_t kMaxKeystrokes = 20'000'000;
inline constexpr int kMaxKeyPresses = 1'000'000'000;            // a key's hits or misses over all tests
inline constexpr double kMaxKeyLatencyMs = 2'000;                // the longest gap a key's timing counts
}  // namespace limits

// Figures within their ranges (accuracy and consistency 0..100, speeds no higher than a real test
// gives, counts and durations bounded), a known mode, a timeline and error table a test can have,
// and a moment between 2000 and `latestMs`.
bool isPlausibleResult(const TestResult& result, std::int64_t latestMs = limits::kLatestStoredMs);
// Keystrokes in time order, each meant for the text's character at its index (none past the end),
// marked correct only when it typed that character; deletions, when kept, in time order too, each
// taking back at least one character.
bool isPlausibleRecording(const TestRecording& recording);
bool isPlausibleTest(const StoredTest& test, std::int64_t latestMs = limits::kLatestStoredMs);
// Counts a lifetime of typing can reach, samples no more than hits, times no longer than they count.
bool isPlausibleKeyStats(const KeyStats& stats);
// A parked session: a known mode, keystrokes that fit its text, and a plausible result if it has one.
bool isPlausibleSnapshot(const SessionSnapshot& snap);

}  // namespace quillow
