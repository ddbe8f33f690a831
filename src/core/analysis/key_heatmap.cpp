// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/key_heatmap.hpp"

#include <algorithm>
#include <cmath>

#include "metrics/metrics.hpp"
#include "text/unicode.hpp"

namespace quillow {

KeyFigures keyFigures(const KeyStatsMap& stats, char32_t ch) {
  const KeyStats* entry = stats.find(ch);
  if (!entry) return {};
  return {entry->presses(), entry->accuracy(), entry->latencyMs()};
}

std::optional<Hsl> heatColour(double accuracy, std::int64_t presses) {
  if (presses <= 0) return std::nullopt;
  return Hsl{roundHalfUp(6 + accuracy * 84), 40, presses < 6 ? 34 : 44};
}

std::string keyTooltip(char32_t ch, const KeyFigures& f) {
  const std::string key = toUtf8(ch);
  if (f.presses == 0) return key + ": no data yet";
  return key + ": " + std::to_string(roundHalfUp(f.accuracy * 100)) + "% acc, " +
         std::to_string(roundHalfUp(f.latencyMs)) + "ms, " + std::to_string(f.presses) + " presses";
}

std::string accuracyPercentText(const KeyFigures& f) {
  return f.presses == 0 ? std::string() : std::to_string(roundHalfUp(f.accuracy * 100));
}

std::vector<char32_t> toggledKey(std::vector<char32_t> selection, char32_t ch) {
  const auto it = std::find(selection.begin(), selection.end(), ch);
  if (it != selection.end()) selection.erase(it);
  else selection.push_back(ch);
  return selection;
}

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
