// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the practice view derives from stored results, the goals and the running session.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/key_stats.hpp"
#include "metrics/keystroke.hpp"
#include "metrics/result.hpp"
#include "navigation/screens.hpp"
#include "practice/lessons.hpp"

namespace quillow {

// The lesson figures come from the newest results the practice view reads.
inline constexpr int kLessonStatsRows = kRecentRows;

struct LessonBest {
  int wpm = 0;  // best speed
  int acc = 0;  // best accuracy, possibly of another run
  int runs = 0;
  bool operator==(const LessonBest&) const = default;
};

struct LessonStats {
  std::vector<LessonBest> lessons = std::vector<LessonBest>(kLessonCount);
  std::vector<TestResult> rows;  // every counted practice result, newest first
};

// The lesson id a label names ("practice L4 keys" is 3), or nothing for a drill or another label.
std::optional<int> lessonOfLabel(std::string_view label);
// What the practice view's head names for a session's label: its lesson's title and new keys, a
// drill's own title ("Drill · weak keys") and no lesson, or, for any other label, the stored
// lesson.
struct PracticeHead {
  std::optional<int> lesson;
  std::string title;
  std::u32string keys;
  bool operator==(const PracticeHead&) const = default;
};
// A lesson's title and keys are those of `course`, the lessons on the layout typed on.
PracticeHead practiceHead(std::string_view modeLabel, int storedLesson, const std::vector<Lesson>& course = lessons());
// From stored results, newest first; only the newest 2,000 are looked at.
LessonStats lessonStats(const std::vector<TestResult>& newestFirst);
// The lesson's figures without `run` (the run just finished, if it is already counted).
LessonBest bestBefore(const LessonStats& stats, int lessonId, const TestResult& run);

struct PracticeGoals {
  int wpm = 40;
  int acc = 95;
};
bool runPasses(int wpm, int accuracy, const PracticeGoals& goals);
bool lessonDone(const LessonBest& best, const PracticeGoals& goals);

// A typed goal as it is stored: an empty or non-numeric entry counts as 0.
int wpmGoalFromEntry(std::string_view entry);  // at least 5
int accGoalFromEntry(std::string_view entry);  // 50 … 100

struct LiveFigures {
  int wpm = 0;
  int accuracy = 0;
  int progress = 0;
  bool operator==(const LiveFigures&) const = default;
};
// The figures of a run in progress.
LiveFigures liveFigures(std::u32string_view target, std::u32string_view typed,
                        const std::vector<Keystroke>& keystrokes, double elapsedMs);

// The line under the figures after a finished run.
struct Verdict {
  bool pass = false;
  std::string text;  // "Lesson passed — …" or "Keep going — …"
  std::string best;  // "★ new best", "best 42", or empty when the lesson had no runs
  bool operator==(const Verdict&) const = default;
};
Verdict verdictFor(int wpm, int accuracy, const PracticeGoals& goals, const LessonBest& before);

inline constexpr const char* kPausedLine = "paused after 3s idle \u00b7 press any key to resume \u2014 the clock is stopped";
inline constexpr const char* kTypeHintLine = "type the text \u2014 the next key is highlighted on the keyboard below";

// The six weakest keys with at least 8 presses, worst first.
std::vector<WeakKey> problemKeys(const KeyStatsMap& stats);
// "96% accuracy · 183ms"
std::string problemKeyTip(const WeakKey& key);

}  // namespace quillow
