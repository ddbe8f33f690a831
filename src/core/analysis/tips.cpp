// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tips.hpp"

#include <array>

namespace quillow {

namespace {
// Holds the fixed tips and cuts a tip into the pieces a line can break between. tipPieces walks
// from one bracketed key cap to the next, hands the text between them to addWords, and adds each
// cap whole. Joined again, the pieces give the tip unchanged, blanks included.
constexpr std::array<std::string_view, 6> kTips{
    "Drill your red keys: a focused 25-word set on weak characters fixes them faster than random practice.",
    "Chase accuracy first, speed second \u2014 aim for 97%+ before pushing wpm; errors cost more than slow keys.",
    "Don't look down. Blind typing builds the muscle memory that raw repetition can't.",
    "Use [enter] to repeat a hard text until it feels smooth, then [ctrl enter] for fresh material.",
    "Add punctuation, numbers & capitals once letters feel easy \u2014 real text needs the shift key.",
    "Short daily bursts (5\u201310 min) beat occasional long grinds for retention.",
};

// A run of text between key caps, word by word: each word keeps the blank after it, and a blank
// that starts the run is a piece of its own.
void addWords(std::string_view text, std::vector<std::string>& out) {
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) {
      // Text that ends in a blank, or is empty, leaves nothing here, so no empty piece is added.
      if (start < text.size()) out.emplace_back(text.substr(start));
      return;
    }
    out.emplace_back(text.substr(start, blank + 1 - start));
    start = blank + 1;
  }
}
}  // namespace

// The span points at static storage and stays valid for the whole run.
std::span<const std::string_view> analysisTips() { return kTips; }

std::vector<std::string> tipPieces(std::string_view tip) {
  if (tip.find('[') == std::string_view::npos) return {std::string(tip)};
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < tip.size()) {
    const std::size_t open = tip.find('[', at);
    const std::size_t close = open == std::string_view::npos ? open : tip.find(']', open);
    // With no further cap, or a bracket that is never closed, the rest is treated as ordinary
    // words.
    if (close == std::string_view::npos) {
      addWords(tip.substr(at), out);
      break;
    }
    addWords(tip.substr(at, open - at), out);
    // The cap is not split at its blanks: "[ctrl enter]" stays one piece.
    out.emplace_back(tip.substr(open, close + 1 - open));
    at = close + 1;
  }
  return out;
}

}  // namespace quillow
