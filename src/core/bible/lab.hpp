// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Bible lab's figures: speed and accuracy over the last 250 words typed, the all-time
// figures of the stored chapters, and a stored chapter's label read back.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/keystroke.hpp"
#include "metrics/result.hpp"

namespace quillow {

inline constexpr int kRollingWindowWords = 250;

struct RollingFigures {
  int wpm = 0;
  int accuracy = 100;
  int words = 0;
  int windowWords = kRollingWindowWords;
  bool operator==(const RollingFigures&) const = default;
};

RollingFigures rollingWindow(std::u32string_view target, std::u32string_view typed,
                             const std::vector<Keystroke>& keystrokes, int window = kRollingWindowWords);

// Named as the history's summary is.
struct BibleTotals {
  int avgWpm = 0;
  int bestWpm = 0;
  int avgAccuracy = 0;
  int runs = 0;
  bool operator==(const BibleTotals&) const = default;
};

// Over stored results (the newest 2,000, newest first): the valid ones of mode "bible".
BibleTotals bibleTotals(const std::vector<TestResult>& results);

struct ChapterLabel {
  std::string book;  // id
  int chapter = 0;
  bool operator==(const ChapterLabel&) const = default;
};

// "bible " + caption: the caption of a chapter and the label it is stored under.
std::string chapterCaption(std::string_view bookId, int chapter);
std::string chapterLabel(std::string_view bookId, int chapter);
// "bible <book name> <chapter>" back to the book and chapter; nothing for any other label.
std::optional<ChapterLabel> parseChapterLabel(std::string_view label);

}  // namespace quillow
