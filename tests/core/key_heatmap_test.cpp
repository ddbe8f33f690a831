// SPDX-License-Identifier: GPL-3.0-or-later
// What the key analysis shows of the per-key statistics: heat colours, tooltips, the selection.
#include <gtest/gtest.h>

#include "analysis/key_heatmap.hpp"
#include "analysis/tips.hpp"

namespace quillow {
namespace {

// Checks what the key analysis derives from per-key counts: heat colours, tooltip and percent
// texts, the drill button's label, and the pieces a tip is split into. Counts pass from the
// statistics map through keyFigures into the texts, while the colour needs only accuracy and
// presses. The selection goes in and comes back as a value, so the caller must keep what
// toggledKey returns.
TEST(KeyHeatmap, HeatColourFollowsAccuracyAndDarkensWithLittleData) {
  struct Case {
    double accuracy;
    int presses;
    std::optional<Hsl> colour;
  };
  // The hue is 6 + 84 × accuracy, rounded, so 0.5 gives 48. Lightness is 34 at 5 presses and 44 in
  // the rows with 6 or more.
  const Case cases[] = {
      {1.0, 0, std::nullopt},  // no presses: the input background
      {0.8, 5, Hsl{73, 40, 34}},  // 6 + 0.8 × 84 = 73.2
      {0.8, 6, Hsl{73, 40, 44}},
      {0.0, 10, Hsl{6, 40, 44}},
      {0.5, 10, Hsl{48, 40, 44}},
      {1.0, 10, Hsl{90, 40, 44}},
      {0.25, 8, Hsl{27, 40, 44}},  // 6 + 21 exactly
      {0.75, 8, Hsl{69, 40, 44}},  // 6 + 63
      {1.0 / 168, 8, Hsl{7, 40, 44}},  // 6.5 rounds upward
  };
  for (const Case& c : cases) EXPECT_EQ(heatColour(c.accuracy, c.presses), c.colour) << c.accuracy << " " << c.presses;
}

TEST(KeyHeatmap, FiguresTooltipAndPercent) {
  KeyStatsMap stats;
  // 18 hits of 20 presses make 90%, and 3000 ms over 10 samples make 300 ms. q below has no
  // samples and shows 0 ms instead of dividing by zero.
  stats.at(U'a') = KeyStats{U'a', 18, 2, 300 * 10, 10};
  stats.at(U'q') = KeyStats{U'q', 4, 1, 0, 0};
  const KeyFigures a = keyFigures(stats, U'a');
  EXPECT_EQ(keyTooltip(U'a', a), "a: 90% acc, 300ms, 20 presses");
  EXPECT_EQ(accuracyPercentText(a), "90");
  const KeyFigures q = keyFigures(stats, U'q');
  EXPECT_EQ(accuracyPercentText(q), "80");
  EXPECT_EQ(keyTooltip(U'q', q), "q: 80% acc, 0ms, 5 presses");
  const KeyFigures z = keyFigures(stats, U'z');
  EXPECT_EQ(z.presses, 0);
  // An untouched key has the accuracy of a perfect one, so the texts must look at the presses to
  // tell them apart.
  EXPECT_EQ(z.accuracy, 1);
  EXPECT_EQ(keyTooltip(U'z', z), "z: no data yet");
  EXPECT_EQ(accuracyPercentText(z), "");
}

TEST(KeyHeatmap, SelectionTogglesInClickOrderAndNamesTheDrill) {
  std::vector<char32_t> selection;
  EXPECT_EQ(drillButtonText(selection, false), " start drill ");
  // The flag matters only while nothing is selected; chosen keys are listed whatever it says.
  EXPECT_EQ(drillButtonText(selection, true), " start drill (weak keys)");
  selection = toggledKey(selection, U'q');
  selection = toggledKey(selection, U'w');
  EXPECT_EQ(drillButtonText(selection, true), " start drill (q w)");
  selection = toggledKey(selection, U'q');
  EXPECT_EQ(selection, std::vector<char32_t>{U'w'});
  EXPECT_EQ(drillButtonText(selection, false), " start drill (w)");
  selection = toggledKey(selection, U'q');
  EXPECT_EQ(selection, (std::vector<char32_t>{U'w', U'q'}));  // appended at the end again
}

TEST(AnalysisTips, AKeyedTipFlowsWordByWordAndAPlainTipIsOnePiece) {
  using Pieces = std::vector<std::string>;
  struct Case {
    std::string_view tip;
    Pieces pieces;
  };
  // An opening bracket makes a tip keyed. It is then cut after each space, but a closed bracket
  // stays whole, as [ctrl enter] does, and the space behind it is its own piece. An unclosed
  // bracket is cut like ordinary words.
  const Case cases[] = {
      {"Don't look down.", {"Don't look down."}},
      {"Use [enter] to repeat, then [ctrl enter] for more.",
       {"Use ", "[enter]", " ", "to ", "repeat, ", "then ", "[ctrl enter]", " ", "for ", "more."}},
      {"[tab]", {"[tab]"}},
      {"a  b [x]", {"a ", " ", "b ", "[x]"}},
      {"an [open bracket", {"an ", "[open ", "bracket"}},
  };
  for (const Case& c : cases) EXPECT_EQ(tipPieces(c.tip), c.pieces) << c.tip;
  ASSERT_EQ(analysisTips().size(), 6u);
  EXPECT_EQ(tipPieces(analysisTips()[3]).front(), "Use ");
}

}  // namespace
}  // namespace quillow
