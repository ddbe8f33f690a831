// SPDX-License-Identifier: GPL-3.0-or-later
// The six lab figure cards, live and after the finish.
#include <gtest/gtest.h>

#include "labs/lab_figures.hpp"

namespace quillow::testing {
namespace {

// Checks the label and value texts of the six cards that labFigures makes from a lab session.
// Without a result the values are worked out from the target, typed text, keystrokes and times;
// once a result is set they come from it, and the labels change too. The session only points to
// its keystrokes and result, so the caller must keep both alive during the call.
Keystroke key(double t, bool correct) {
  Keystroke k;
  k.t = t;
  k.correct = correct;
  return k;
}

std::vector<std::string> values(const std::vector<LabFigure>& figures) {
  std::vector<std::string> out;
  for (const LabFigure& f : figures) out.push_back(f.value);
  return out;
}

TEST(LabFigures, LiveFiguresByCase) {
  struct Case {
    const char* name;
    std::u32string target;
    std::size_t typed;
    std::vector<Keystroke> keys;
    double elapsedMs, pausedMs;
    std::vector<std::string> expected;
  };
  const std::vector<Keystroke> threeOfFour{key(0, true), key(1, false), key(2, true), key(3, true)};
  // In the running case 3 of 4 keys are right, which gives 75%, and 10 of 12 characters give 83%.
  // No time, no keystrokes or an empty target yield 0 instead of a division by zero. 1250 ms is
  // 1.25 s and shows as 1.3s, while 49 ms shows as 0.0s.
  const Case cases[] = {
      {"nothing yet", U"abcde fghij", 0, {}, 0, 0, {"0", "0%", "0%", "0/11", "0.0s", "0.0s"}},
      // 10 accepted characters in 6 s: 2 words in 0.1 min
      {"running", U"abcde fghijk", 10, threeOfFour, 6000, 2500, {"20", "75%", "83%", "10/12", "6.0s", "2.5s"}},
      {"keys but no time", U"ab", 1, {key(0, true)}, 0, 0, {"0", "100%", "50%", "1/2", "0.0s", "0.0s"}},
      {"empty target", U"", 0, {}, 1000, 0, {"0", "0%", "0%", "0/0", "1.0s", "0.0s"}},
      {"tenths round half up", U"a", 0, {}, 1250, 49, {"0", "0%", "0%", "0/1", "1.3s", "0.0s"}},
  };
  for (const Case& c : cases) {
    LabSession s;
    s.target = c.target;
    // Cutting the prefix from a view keeps it on the storage of c.target, not on a temporary
    // string.
    s.typed = std::u32string_view(c.target).substr(0, c.typed);
    s.keystrokes = &c.keys;
    s.elapsedMs = c.elapsedMs;
    s.pausedMs = c.pausedMs;
    const auto figures = labFigures(s);
    EXPECT_EQ(values(figures), c.expected) << c.name;
    ASSERT_EQ(figures.size(), 6u);
    EXPECT_EQ(figures[2].label, "progress");
    EXPECT_EQ(figures[4].label, "active time");
    EXPECT_EQ(figures[5].label, "paused");
  }
}

TEST(LabFigures, FinishedFiguresComeFromTheResult) {
  TestResult r;
  r.wpm = 61;
  r.accuracy = 94;
  r.consistency = 78;
  r.rawWpm = 66;
  r.chars.correct = 300;
  r.chars.incorrect = 19;
  r.durationMs = 59960;
  const std::u32string target = U"xyz";
  LabSession s;
  s.target = target;
  s.typed = target;  // live figures would differ: no keystrokes, no time
  s.result = &r;
  const auto figures = labFigures(s);
  // The characters card shows correct out of correct plus incorrect, 300 + 19 = 319, and 59960 ms
  // rounds to 60.0s.
  EXPECT_EQ(values(figures), (std::vector<std::string>{"61", "94%", "78%", "66", "300/319", "60.0s"}));
  std::vector<std::string> labels;
  for (const LabFigure& f : figures) labels.push_back(f.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"wpm", "accuracy", "consistency", "raw wpm", "characters", "time"}));
}

}  // namespace
}  // namespace quillow::testing
