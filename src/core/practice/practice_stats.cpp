// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practice_stats.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "metrics/metrics.hpp"
#include "settings/modes.hpp"

namespace quillow {

namespace {

// Works out the practice view's figures from stored results, goals and the running session. A
// result's label ties it to a lesson: lessonOfLabel parses it, and lessonStats, bestBefore and
// practiceHead build on that. Best figures are folded one run at a time by addRun, and runPasses
// is the one pass rule behind both lessonDone and verdictFor. Nothing is kept between calls.
constexpr std::string_view kLessonPrefix = "practice L";

bool counted(const TestResult& r) { return isModeId(r.mode, Mode::Practice) && !r.invalid; }

void addRun(LessonBest& best, const TestResult& r) {
  // The first run replaces the initial zeros. Speed and accuracy are then raised separately, so 42
  // wpm at 90% and 38 wpm at 97% give 42 and 97.
  best.wpm = best.runs == 0 ? r.wpm : std::max(best.wpm, r.wpm);
  best.acc = best.runs == 0 ? r.accuracy : std::max(best.acc, r.accuracy);
  ++best.runs;
}

// A whole number the way a number field reads it: blanks around it are fine, anything else is 0.
double enteredNumber(std::string_view entry) {
  while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
  while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
  // The whole entry must parse, so "40wpm" gives 0. Fractions pass and are rounded by the callers;
  // the finite check turns away "inf" and "nan", which from_chars accepts.
  if (ec != std::errc() || end != entry.data() + entry.size() || !std::isfinite(value)) return 0;
  return value;
}

}  // namespace

std::optional<int> lessonOfLabel(std::string_view label) {
  if (!label.starts_with(kLessonPrefix)) return std::nullopt;
  label.remove_prefix(kLessonPrefix.size());
  int number = 0;
  const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), number);
  // The end of the label is tested before the character there is read. "practice L4 words" leaves
  // 4 followed by a blank and gives 3, while "practice L4" gives nothing.
  if (ec != std::errc() || end == label.data() || end == label.data() + label.size() || *end != ' ')
    return std::nullopt;
  if (number < 1 || number > kLessonCount) return std::nullopt;
  return number - 1;
}

PracticeHead practiceHead(std::string_view modeLabel, int storedLesson, const std::vector<Lesson>& course) {
  constexpr std::string_view kDrillPrefix = "practice ";
  const std::optional<int> id = lessonOfLabel(modeLabel);
  // The lesson test comes first because lesson labels start with the drill prefix too. A bare
  // "practice " has no drill name and falls through to the stored lesson.
  if (!id && modeLabel.starts_with(kDrillPrefix) && modeLabel.size() > kDrillPrefix.size())
    return {std::nullopt, "Drill \u00b7 " + std::string(modeLabel.substr(kDrillPrefix.size())), {}};
  // The clamp keeps a stored id within 0 to 22, so `course` must hold all kLessonCount lessons.
  const Lesson& lesson = course[static_cast<std::size_t>(std::clamp(id.value_or(storedLesson), 0, kLessonCount - 1))];
  return {lesson.id, lesson.title, lesson.newKeys};
}

LessonStats lessonStats(const std::vector<TestResult>& newestFirst) {
  LessonStats stats;
  // The limit counts all results, before other modes and invalid runs are filtered out.
  const std::size_t n = std::min<std::size_t>(newestFirst.size(), kLessonStatsRows);
  for (std::size_t i = 0; i < n; ++i) {
    const TestResult& r = newestFirst[i];
    if (!counted(r)) continue;
    stats.rows.push_back(r);
    // Drills stay in `rows` but add to no lesson.
    if (const auto id = lessonOfLabel(r.modeLabel)) addRun(stats.lessons[static_cast<std::size_t>(*id)], r);
  }
  return stats;
}

// A maximum can't be taken back out of a LessonBest, so the figures are folded again from the
// rows.
LessonBest bestBefore(const LessonStats& stats, int lessonId, const TestResult& run) {
  LessonBest best;
  bool skipped = false;
  for (const TestResult& r : stats.rows) {
    if (lessonOfLabel(r.modeLabel) != lessonId) continue;
    // Only the first match is left out, so another run with equal figures still counts. If `run`
    // is not among the rows, nothing is skipped.
    if (!skipped && r.timestamp == run.timestamp && r.modeLabel == run.modeLabel && r.wpm == run.wpm &&
        r.accuracy == run.accuracy) {
      skipped = true;
      continue;
    }
    addRun(best, r);
  }
  return best;
}

bool runPasses(int wpm, int accuracy, const PracticeGoals& goals) {
  return wpm >= goals.wpm && accuracy >= goals.acc;
}

bool lessonDone(const LessonBest& best, const PracticeGoals& goals) {
  return best.runs > 0 && runPasses(best.wpm, best.acc, goals);
}

int wpmGoalFromEntry(std::string_view entry) {
  // Clamping before the cast keeps the value within int. "42.5" becomes 43, and "abc" becomes 5.
  return static_cast<int>(std::clamp(std::round(enteredNumber(entry)), 5.0, 1e6));
}

int accGoalFromEntry(std::string_view entry) {
  return static_cast<int>(std::clamp(std::round(enteredNumber(entry)), 50.0, 100.0));
}

LiveFigures liveFigures(std::u32string_view target, std::u32string_view typed,
                        const std::vector<Keystroke>& keystrokes, double elapsedMs) {
  LiveFigures f;
  const std::size_t n = std::min(target.size(), typed.size());
  std::size_t correctChars = 0;
  // Characters are compared position by position, and any typed past the end of the target are
  // ignored.
  for (std::size_t i = 0; i < n; ++i) correctChars += typed[i] == target[i];
  // Five correct characters count as one word: 50 of them in 15,000 ms are 10 words in a quarter
  // of a minute, so 40 wpm. With no time elapsed the speed stays 0.
  if (elapsedMs > 0) f.wpm = roundHalfUp(static_cast<double>(correctChars) / 5.0 / (elapsedMs / 60000.0));
  if (!keystrokes.empty()) {
    // Accuracy is taken over the keystrokes, not over the text as it now stands.
    const auto good = std::count_if(keystrokes.begin(), keystrokes.end(), [](const Keystroke& k) { return k.correct; });
    f.accuracy = roundHalfUp(static_cast<double>(good) * 100.0 / static_cast<double>(keystrokes.size()));
  }
  if (!target.empty())
    f.progress = roundHalfUp(static_cast<double>(typed.size()) * 100.0 / static_cast<double>(target.size()));
  return f;
}

Verdict verdictFor(int wpm, int accuracy, const PracticeGoals& goals, const LessonBest& before) {
  Verdict v;
  v.pass = runPasses(wpm, accuracy, goals);
  const std::string w = std::to_string(wpm), a = std::to_string(accuracy);
  const std::string gw = std::to_string(goals.wpm), ga = std::to_string(goals.acc);
  v.text = v.pass ? "Lesson passed \u2014 " + w + " wpm \u00b7 " + a + "% (goal " + gw + "/" + ga + "%)"
                  : "Keep going \u2014 " + w + " wpm \u00b7 " + a + "%, goal is " + gw + " wpm & " + ga + "%";
  // Equalling the old best counts as a new one. `before` should come without this run, as
  // bestBefore gives it; otherwise a first run would be called a new best.
  if (before.runs > 0) v.best = wpm >= before.wpm ? "\u2605 new best" : "best " + std::to_string(before.wpm);
  return v;
}

std::vector<WeakKey> problemKeys(const KeyStatsMap& stats) {
  std::vector<WeakKey> keys = rankWeakKeys(stats, 8);
  // Keeps the front of the ranking, so it relies on rankWeakKeys putting the worst keys first.
  if (keys.size() > 6) keys.resize(6);
  return keys;
}

std::string problemKeyTip(const WeakKey& key) {
  // The accuracy is a fraction here: 0.957 is shown as 96%.
  return std::to_string(roundHalfUp(key.accuracy * 100)) + "% accuracy \u00b7 " +
         std::to_string(roundHalfUp(key.latencyMs)) + "ms";
}

}  // namespace quillow
