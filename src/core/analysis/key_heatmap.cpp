// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/key_heatmap.hpp"

#include <algorithm>
#include <cmath>

#include "metrics/metrics.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {

// Where a board row's first key starts, in key widths, as on a real board: Tab, Caps Lock and the
// left Shift (on ISO boards the key beside it) before the letters.
double rowStart(Geometry geometry, int row) {
  switch (row) {
    case 1: return 1.5;
    case 2: return 1.75;
    // On ISO the extra key takes column 0, so the key after it sits at 1.25 + 1 = 2.25, the same x
    // as the first key of this row on other boards.
    case 3: return geometry == Geometry::Iso ? 1.25 : 2.25;
    default: return 0;
  }
}

}  // namespace

std::vector<HeatmapKey> heatmapKeys(const KeyboardLayout& layout) {
  std::vector<HeatmapKey> out;
  for (int row = 0; row < 4; ++row) {
    int column = -1;
    for (const std::string& name : boardRowKeys(layout.geometry(), row)) {
      // Counted before any key is skipped, so a dead or empty key leaves a gap and the keys after
      // it keep their real place.
      ++column;
      const KeyLevels* k = layout.key(name);
      if (!k || !k->chars[0] || k->dead(0)) continue;
      HeatmapKey key{k->chars[0], {}, row, column, rowStart(layout.geometry(), row) + column};
      // Levels above the base are added once each: a character equal to the base one or already
      // listed is left out, as are dead keys.
      for (int l = 1; l < kLevels; ++l)
        if (k->chars[l] && !k->dead(l) && k->chars[l] != key.ch && key.others.find(k->chars[l]) == std::u32string::npos)
          key.others.push_back(k->chars[l]);
      out.push_back(std::move(key));
    }
  }
  return out;
}

// Looks `ch` up as given, while updateKeyStats files keys in lower case, so a capital finds none
// of its entries.
KeyFigures keyFigures(const KeyStatsMap& stats, char32_t ch) {
  const KeyStats* entry = stats.find(ch);
  if (!entry) return {};
  return {entry->presses(), entry->accuracy(), entry->latencyMs()};
}

std::optional<Hsl> heatColour(double accuracy, std::int64_t presses) {
  if (presses <= 0) return std::nullopt;
  // Accuracy 0 gives hue 6 and accuracy 1 gives 90; 0.9 with 20 presses gives 6 + 75.6, rounded to
  // 82, at lightness 44.
  return Hsl{roundHalfUp(6 + accuracy * 84), 40, presses < 6 ? 34 : 44};
}

std::string keyTooltip(char32_t ch, const KeyFigures& f) {
  const std::string key = toUtf8(ch);
  if (f.presses == 0) return key + ": no data yet";
  return key + ": " + std::to_string(roundHalfUp(f.accuracy * 100)) + "% acc, " +
         std::to_string(roundHalfUp(f.latencyMs)) + "ms, " + std::to_string(f.presses) + " presses";
}

std::string keySpokenText(char32_t ch, const KeyFigures& f) {
  // The space is spelled out because a bare blank gives a screen reader nothing to say.
  const std::string key = ch == U' ' ? std::string("space") : toUtf8(ch);
  if (f.presses == 0) return key + ", no data yet";
  return key + ", " + std::to_string(roundHalfUp(f.accuracy * 100)) + " percent accurate, " +
         std::to_string(roundHalfUp(f.latencyMs)) + " milliseconds, " + std::to_string(f.presses) +
         (f.presses == 1 ? " press" : " presses");
}

std::string accuracyPercentText(const KeyFigures& f) {
  return f.presses == 0 ? std::string() : std::to_string(roundHalfUp(f.accuracy * 100));
}

// Works on its own copy and keeps the order of selection, which drillButtonText then shows.
std::vector<char32_t> toggledKey(std::vector<char32_t> selection, char32_t ch) {
  const auto it = std::find(selection.begin(), selection.end(), ch);
  if (it != selection.end()) selection.erase(it);
  else selection.push_back(ch);
  return selection;
}

// A selection takes precedence over `anyStats`; with neither, the text keeps its closing blank.
std::string drillButtonText(const std::vector<char32_t>& selection, bool anyStats) {
  std::string text = " start drill ";
  if (!selection.empty()) {
    std::u32string keys;
    for (char32_t c : selection) {
      if (!keys.empty()) keys += U' ';
      keys += c;
    }
    text += "(" + toUtf8(keys) + ")";
  } else if (anyStats) {
    text += "(weak keys)";
  }
  return text;
}

}  // namespace quillow
