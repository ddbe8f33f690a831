// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the key analysis shows of the per-key statistics: the heatmap's keys and their heat
// colours, tooltips, the weak keys' figures, and the drill selection.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard/layout.hpp"
#include "metrics/result.hpp"

namespace quillow {

// One key of the heatmap: the physical key's base character, the other characters it types
// (through Shift or AltGr), and its place: row top to bottom, column within the row.
struct HeatmapKey {
  char32_t ch = 0;
  std::u32string others;
  int row = 0, column = 0;  // column: the place in the board's row, keys that type nothing included
  double x = 0;              // left edge, in key widths from the number row's first key
};
// The character keys of `layout`'s board that type a character of their own, row by row; row r
// is indented by r steps.
std::vector<HeatmapKey> heatmapKeys(const KeyboardLayout& layout);

// The figures of one key; a key never pressed has accuracy 1 and no presses.
struct KeyFigures {
  std::int64_t presses = 0;
  double accuracy = 1;
  double latencyMs = 0;
};
KeyFigures keyFigures(const KeyStatsMap& stats, char32_t ch);

// A colour by hue (degrees), saturation and lightness (percent).
struct Hsl {
  int hue = 0, saturation = 0, lightness = 0;
  bool operator==(const Hsl&) const = default;
};
// Red through amber to yellow-green with accuracy, darker below 6 presses; absent without
// presses (the input background is shown).
std::optional<Hsl> heatColour(double accuracy, std::int64_t presses);

// "a: 90% acc, 300ms, 20 presses", or "a: no data yet".
std::string keyTooltip(char32_t ch, const KeyFigures& figures);
// The same figures as a screen reader says them: "a, 90 percent accurate, 300 milliseconds,
// 20 presses", or "a, no data yet"; the space bar is "space".
std::string keySpokenText(char32_t ch, const KeyFigures& figures);
// The accuracy as a whole percentage ("80"), or "" without presses.
std::string accuracyPercentText(const KeyFigures& figures);

// The selection with `ch` removed when present, else appended.
std::vector<char32_t> toggledKey(std::vector<char32_t> selection, char32_t ch);
// " start drill (q w)", " start drill (weak keys)" when nothing is selected but keys have
// statistics, else " start drill ".
std::string drillButtonText(const std::vector<char32_t>& selection, bool anyStats);

}  // namespace quillow
