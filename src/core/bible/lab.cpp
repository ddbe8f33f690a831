// SPDX-License-Identifier: GPL-3.0-or-later
#include "bible/lab.hpp"

#include <algorithm>
#include <charconv>

#include "bible/books.hpp"
#include "metrics/metrics.hpp"
#include "settings/modes.hpp"
#include "text/lines.hpp"

namespace quillow {

// Works out speed and accuracy for the last words typed, totals over stored chapter runs, and the
// labels those runs are stored under. The rolling figures draw on two sources: speed counts the
// characters that now agree with the target, while accuracy counts keystrokes, so a corrected slip
// still lowers it. chapterLabel and parseChapterLabel are a pair, and a change to the form of one
// needs the same change in the other.
RollingFigures rollingWindow(std::u32string_view target, std::u32string_view typed,
                             const std::vector<Keystroke>& keystrokes, int window) {
  RollingFigures f;
  f.windowWords = window;
  f.words = wordCount(typed);
  std::size_t start = 0;
  if (f.words > window) {
    const int skip = f.words - window;
    int spaces = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      // Only the first blank of a run ends a word. For "a b c" and a window of 2, one word is
      // skipped and the window starts at index 2.
      if (typed[i] == U' ' && (i == 0 || typed[i - 1] != U' ') && ++spaces == skip) {
        start = i + 1;
        break;
      }
    }
  }
  // Keystrokes are in typing order; the caret only moves back by deletion, so those of the
  // window are found by position rather than by time.
  std::size_t count = 0, correct = 0;
  const Keystroke* first = nullptr;
  const Keystroke* last = nullptr;
  for (const Keystroke& k : keystrokes) {
    if (k.index < start) continue;
    if (!first) first = &k;
    last = &k;
    ++count;
    correct += k.correct;
  }
  // A time span needs two keystrokes; before that the speed stays 0 and the accuracy 100.
  if (count < 2) return f;
  // At least one millisecond, so keystrokes with the same time do not divide by zero.
  const double minutes = std::max(1.0, last->t - first->t) / 60000.0;
  const std::size_t end = std::min(typed.size(), target.size());
  std::size_t agree = 0;
  for (std::size_t i = start; i < end; ++i) agree += typed[i] == target[i];
  // Five characters count as one word: 250 agreeing characters in one minute give 50.
  f.wpm = std::max(0, roundHalfUp(static_cast<double>(agree) / 5.0 / minutes));
  f.accuracy = roundHalfUp(static_cast<double>(correct) * 100.0 / static_cast<double>(count));
  return f;
}

BibleTotals bibleTotals(const std::vector<TestResult>& results) {
  BibleTotals t;
  double wpm = 0, acc = 0;
  for (const TestResult& r : results) {
    if (!isModeId(r.mode, Mode::Bible) || r.invalid) continue;
    ++t.runs;
    wpm += r.wpm;
    acc += r.accuracy;
    t.bestWpm = std::max(t.bestWpm, r.wpm);
  }
  if (t.runs > 0) {
    // Each run weighs the same, whatever its length: 70 and 71 average 70.5, rounded to 71.
    t.avgWpm = roundHalfUp(wpm / t.runs);
    t.avgAccuracy = roundHalfUp(acc / t.runs);
  }
  return t;
}

std::string chapterCaption(std::string_view bookId, int chapter) {
  const BibleBook* book = bibleBook(bookId);
  // An unknown id is shown as it is instead of failing.
  return std::string(book ? book->name : bookId) + " " + std::to_string(chapter);
}

std::string chapterLabel(std::string_view bookId, int chapter) {
  return modeLabel(modeId(Mode::Bible), chapterCaption(bookId, chapter));
}

std::optional<ChapterLabel> parseChapterLabel(std::string_view label) {
  const std::optional<std::string_view> detail = modeLabelDetail(label, Mode::Bible);
  if (!detail) return std::nullopt;
  const std::string_view rest = *detail;
  // Searched from the end because names hold blanks too: "1 Samuel 3" splits into "1 Samuel" and
  // "3".
  const std::size_t space = rest.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::string_view number = rest.substr(space + 1);
  int chapter = 0;
  const auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), chapter);
  // The number must fill the whole remainder, so "3b" is refused, as are zero and negative
  // numbers.
  if (ec != std::errc() || p != number.data() + number.size() || chapter < 1) return std::nullopt;
  const auto id = bibleBookIdOfName(rest.substr(0, space));
  if (!id) return std::nullopt;
  return ChapterLabel{std::string(*id), chapter};
}

}  // namespace quillow
