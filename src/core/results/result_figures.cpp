// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/result_figures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "metrics/metrics.hpp"
#include "settings/languages.hpp"


namespace quillow {

// Counts each keystroke and backspace as a press and takes the share that yielded no correct
// character as waste. With 100 keystrokes, 5 backspaces, 90 correct characters and 30000 ms,
// presses are 105, waste is 15/105 or about 0.143, lostMs is about 4286 and cleanWpm is 42.
LostTime lostTimeOf(const TestResult& result, std::size_t keystrokes, std::optional<int> backspaces) {
  LostTime lost;
  if (!backspaces) {
    lost.known = false;
    return lost;
  }
  lost.presses = int(keystrokes) + std::max(0, *backspaces);
  // Zero presses give no waste instead of a division by zero, and the outer max keeps waste at 0
  // when there are more correct characters than presses.
  lost.waste = lost.presses > 0 ? std::max(0.0, 1.0 - double(result.chars.correct) / lost.presses) : 0.0;
  lost.lostMs = result.durationMs * lost.waste;
  // The clean time is the duration less the lost share, at least 1 ms; the speed is one division
  // of exact numbers so that a true half rounds upward.
  const double correct = result.chars.correct, presses = lost.presses;
  lost.cleanWpm = lost.waste > 0
                      ? roundHalfUp(12000.0 * correct * presses / std::max(presses, result.durationMs * correct))
                      : roundHalfUp(12000.0 * correct / std::max(1.0, result.durationMs));
  lost.shown = !result.invalid && lost.waste > 0.005;
  return lost;
}

std::string lostTimeValueText(const LostTime& lost) {
  // An unknown LostTime also has shown false, so known has to be tested first or the dash would
  // turn into "0s".
  if (!lost.known) return "\u2013";
  if (!lost.shown) return "0s";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", lost.lostMs / 1000.0);
  return std::string("\u2248") + buf + "s";
}

std::string lostTimeUnitText(const LostTime& lost) {
  if (!lost.known) return "lost \u00b7 not kept for this test";
  if (!lost.shown) return "lost \u00b7 clean";
  return "lost \u00b7 \u2248" + std::to_string(lost.cleanWpm) + " clean";
}

std::string resultTagLine(const TestResult& result) {
  std::string line = labelWithLanguage(result.modeLabel, result.language) + " \u00b7 " + (result.invalid ? "invalid" : "valid");
  if (result.repeated) line += " \u00b7 repeated";
  return line;
}

std::vector<AttemptRow> attemptRows(const std::vector<TestResult>& results) {
  std::vector<AttemptRow> rows;
  if (results.size() < 2) return rows;
  rows.reserve(results.size());
  // The test runs before the decrement, so k goes from size - 1 down to 0 without the unsigned
  // value wrapping. The label keeps the oldest-first number: of three results, the first row is
  // "#3 · latest".
  for (std::size_t k = results.size(); k-- > 0;) {
    const TestResult& r = results[k];
    AttemptRow row;
    row.latest = k + 1 == results.size();
    row.label = "#" + std::to_string(k + 1) + (row.latest ? " \u00b7 latest" : "");
    row.wpm = r.wpm;
    row.accuracy = r.accuracy;
    row.consistency = r.consistency;
    row.rawWpm = r.rawWpm;
    row.seconds = int(std::lround(r.durationMs / 1000.0));
    row.invalid = r.invalid;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quillow
