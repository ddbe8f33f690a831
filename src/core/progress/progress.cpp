// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progress.hpp"

#include <algorithm>

#include "metrics/metrics.hpp"
#include "settings/languages.hpp"
#include "settings/modes.hpp"

namespace quillow {

namespace {

using std::chrono::days;

// Consecutive dates differ by exactly 1, across month and year ends too, which the streak test and
// the keys of `byDay` rely on.
int dayNumber(LocalDay d) { return int(d.time_since_epoch().count()); }

// Whole numbers summed over `n` of them, averaged and rounded half up (0 when n is 0).
int roundedMean(std::int64_t sum, std::int64_t n) { return n == 0 ? 0 : int((2 * sum + n) / (2 * n)); }

// Adds one to `label`'s count, keeping labels in the order they were first counted.
void countLabel(std::vector<SourceCount>& counts, const std::string& label, int by = 1) {
  const auto it = std::find_if(counts.begin(), counts.end(), [&](const SourceCount& c) { return c.label == label; });
  if (it == counts.end()) counts.push_back({label, by});
  else it->count += by;
}

// Needs `results` and `sources` already filled by progressOf, and `rows` to be the same vector the
// stored positions refer to.
void summarizeDay(DayStats& d, const std::vector<TestResult>& rows) {
  std::int64_t wpm = 0, accuracy = 0, consistency = 0;
  for (std::size_t i : d.results) {
    const TestResult& r = rows[i];
    d.totalMs += r.durationMs;
    // Placed after the time is added, so an invalid row counts toward the day's duration but not
    // toward its averages or bests.
    if (r.invalid) continue;
    ++d.valid;
    wpm += r.wpm;
    accuracy += r.accuracy;
    consistency += r.consistency;
    d.bestWpm = std::max(d.bestWpm, r.wpm);
    d.bestAcc = std::max(d.bestAcc, r.accuracy);
  }
  // With sum 7 over 2 rows the mean is (14 + 2) / 4 = 4, so 3.5 goes up. A day with only invalid
  // rows gets 0.
  d.avgWpm = roundedMean(wpm, d.valid);
  d.avgAcc = roundedMean(accuracy, d.valid);
  d.avgConsistency = roundedMean(consistency, d.valid);
  // A stable sort is needed here: labels with equal counts must keep the order in which they were
  // first counted.
  std::stable_sort(d.sources.begin(), d.sources.end(),
                   [](const SourceCount& a, const SourceCount& b) { return a.count > b.count; });
}

int currentStreak(const Progress& p, LocalDay today) {
  LocalDay d = p.find(today) ? today : today - days{1};  // a day not yet practised does not end it
  int streak = 0;
  // Walks back until the first day without a record. When neither today nor yesterday has one, the
  // loop never runs and the streak is 0.
  for (; p.find(d); d -= days{1}) ++streak;
  return streak;
}

// Sorts the day numbers itself, so the result does not depend on the order of `days`. Each day
// occurs once there, so numbers 10, 11, 12, 20 give runs of 1, 2, 3, 1 and a result of 3.
int longestStreak(const Progress& p) {
  std::vector<int> numbers;
  numbers.reserve(p.days.size());
  for (const DayStats& d : p.days) numbers.push_back(dayNumber(d.day));
  std::sort(numbers.begin(), numbers.end());
  int longest = 0, run = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    run = i > 0 && numbers[i] == numbers[i - 1] + 1 ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

}  // namespace

// The pointer leads into `days` and stays valid only until that vector grows or is replaced.
const DayStats* Progress::find(LocalDay day) const {
  const auto it = byDay.find(dayNumber(day));
  return it == byDay.end() ? nullptr : &days[it->second];
}

// Works in two passes: the first groups the rows by day and adds up the overall sums, the second
// completes each day and merges its source counts. The streaks come last because they look days up
// in the finished records.
Progress progressOf(const std::vector<TestResult>& rows, LocalDay today) {
  Progress p;
  ProgressSummary& s = p.summary;
  std::int64_t wpm = 0, accuracy = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TestResult& r = rows[i];
    const LocalDay day = localDayOf(r.timestamp);
    // The position is that of the record about to be appended, and is stored only when the day is
    // new. The append below must follow before anything else changes `days`, or the index would
    // point to the wrong record.
    auto [at, added] = p.byDay.try_emplace(dayNumber(day), p.days.size());
    if (added) {
      p.days.emplace_back();
      p.days.back().day = day;
      p.days.back().key = dayKey(day);
    }
    // Taken after the append, since growing the vector can move the records and leave an earlier
    // reference dangling.
    DayStats& d = p.days[at->second];
    ++d.count;
    d.results.push_back(i);
    countLabel(d.sources, sourceLabel(r));
    s.totalMs += r.durationMs;
    if (r.invalid) continue;
    ++s.totalValid;
    wpm += r.wpm;
    accuracy += r.accuracy;
    s.bestWpm = std::max(s.bestWpm, r.wpm);
  }
  s.totalTests = int(rows.size());
  s.activeDays = int(p.days.size());
  s.avgWpm = roundedMean(wpm, s.totalValid);
  s.avgAcc = roundedMean(accuracy, s.totalValid);

  std::vector<SourceCount> totals;  // in the order met from the most recent day
  for (DayStats& d : p.days) {
    summarizeDay(d, rows);
    // Runs after summarizeDay has sorted the day's sources, so within one day the more frequent
    // labels enter `totals` first. That order decides ties for the top source.
    for (const SourceCount& c : d.sources) countLabel(totals, c.label, c.count);
    // Comparing the dates on equal counts picks the later day whatever order the records are in.
    if (!s.busiestDay || d.count > s.busiestDay->count || (d.count == s.busiestDay->count && d.day > s.busiestDay->day))
      s.busiestDay = BusiestDay{d.day, d.key, d.count};
  }
  // max_element returns the first of several equal maxima, which is the label that entered
  // `totals` earliest.
  const auto top = std::max_element(totals.begin(), totals.end(),
                                    [](const SourceCount& a, const SourceCount& b) { return a.count < b.count; });
  if (top != totals.end()) s.topSource = top->label;
  s.currentStreak = currentStreak(p, today);
  s.longestStreak = longestStreak(p);
  return p;
}

// The two special modes return before the language is looked at, so their rows share one label
// across all languages.
std::string sourceLabel(const TestResult& r) {
  if (isModeId(r.mode, Mode::Bible)) return "bible";
  if (isModeId(r.mode, Mode::CodeLab)) return "code lab";
  std::string label = r.modeLabel.empty() ? r.mode : r.modeLabel;
  if (!r.language.empty() && r.language != "english") label = labelWithLanguage(label, r.language);
  return label;
}

int activityLevel(int count) {
  if (count <= 0) return 0;
  if (count <= 2) return 1;
  if (count <= 5) return 2;
  if (count <= 9) return 3;
  return 4;
}

std::vector<int> gridLevels(const Progress& progress, const YearGrid& grid) {
  std::vector<int> levels(YearGrid::kCells);
  for (int cell = 0; cell < YearGrid::kCells; ++cell) {
    // Tested first so that a day still to come stays distinct from a past day without rows, which
    // gets level 0.
    if (grid.isFuture(cell)) {
      levels[std::size_t(cell)] = -1;
    } else {
      const DayStats* d = progress.find(grid.dayAt(cell));
      levels[std::size_t(cell)] = activityLevel(d ? d->count : 0);
    }
  }
  return levels;
}

std::string durationText(double ms) {
  // Rounding before the split carries into the minutes: 59,600 ms becomes 60 s and reads "1m 0s",
  // not "60s".
  const int s = roundHalfUp(ms / 1000.0);
  // 3905 s splits into 1 h, 5 min and 5 s. From one hour up the seconds are left out of the text.
  const int h = s / 3600, m = s % 3600 / 60, r = s % 60;
  if (h > 0) return std::to_string(h) + "h " + std::to_string(m) + "m";
  if (m > 0) return std::to_string(m) + "m " + std::to_string(r) + "s";
  return std::to_string(r) + "s";
}

}  // namespace quillow
