// SPDX-License-Identifier: GPL-3.0-or-later
// What the views derive: typing sizes, counter, pace caret, keyboard lights, the top bar's rows.
#include <gtest/gtest.h>

#include <cmath>

#include "view/centred_rows.hpp"
#include "view/icons.hpp"
#include "view/keyboard.hpp"
#include "view/line_layout.hpp"
#include "view/typing_view.hpp"

namespace quillow {
namespace {

// Checks the calculations behind the views as plain values, with no window or drawing. Text sizes,
// line breaks, the counter and the pace caret belong to the typing area; icon paths, keyboard keys
// and centred rows are separate pieces with their own helpers. Most tests walk a table of cases
// and print the case on failure. Cell and character indexes count from 0, and ends are exclusive.
TEST(TypingView, SizesByModeClass) {
  struct Case {
    Mode mode;
    int fontSize, codeFontSize;
    TextSizes sizes;
  };
  const Case cases[] = {
      {Mode::Time, 30, 14, {TextKind::Prose, 30, 54, 3, 1}},
      {Mode::Quotes, 25, 14, {TextKind::Prose, 25, 45, 3, 1}},  // 45 exactly
      {Mode::Code, 30, 14, {TextKind::Code, 22, 33, 10, 5}},
      {Mode::Custom, 40, 14, {TextKind::Code, 22, 33, 10, 5}},
      {Mode::Code, 18, 14, {TextKind::Code, 18, 27, 10, 5}},
      {Mode::CodeLab, 40, 14, {TextKind::CodeLab, 14, 21, 22, 11}},
      {Mode::CodeLab, 30, 11, {TextKind::CodeLab, 11, 17, 22, 11}},  // 16.5 rounds up
  };
  for (const auto& c : cases) {
    const TextSizes s = textSizesFor(c.mode, c.fontSize, c.codeFontSize);
    EXPECT_EQ(s.kind, c.sizes.kind) << modeId(c.mode);
    EXPECT_EQ(s.fontSize, c.sizes.fontSize) << modeId(c.mode);
    EXPECT_EQ(s.lineHeight, c.sizes.lineHeight) << modeId(c.mode) << " " << c.codeFontSize;
    EXPECT_EQ(s.visibleLines, c.sizes.visibleLines) << modeId(c.mode);
    EXPECT_EQ(s.linesAbove, c.sizes.linesAbove) << modeId(c.mode);
  }
}

// Every cell 1 wide; a line holds 10.
LineLayout layoutOf(std::u32string_view text, std::size_t fromLine = 0, LineLayout layout = {}) {
  layout.relayout(fromLine, text.size(), 10, 1, [&](std::size_t i) { return text[i]; }, [](std::size_t) { return 1.0; });
  return layout;
}

std::vector<std::u32string> linesOf(const LineLayout& layout, std::u32string_view text) {
  std::vector<std::u32string> out;
  // A line keeps its trailing blanks and its line break, so the pieces joined together give the
  // text back.
  for (const auto& l : layout.lines()) out.emplace_back(text.substr(l.first, l.end - l.first));
  return out;
}

TEST(LineLayout, BreaksAfterBlanksAtLineBreaksAndInsideOverlongWords) {
  struct Case {
    std::u32string text;
    std::vector<std::u32string> lines;
  };
  // "aaaa bbbb " fills the 10 cells exactly, so the next word wraps. Blanks may hang past the
  // edge, and a word of 15 letters is cut after 10. A final line break opens an empty last line,
  // and an empty text still has one line, which gives the caret a place.
  const Case cases[] = {
      {U"aaaa bbbb cccc", {U"aaaa bbbb ", U"cccc"}},
      {U"aaaa bbbb          cc", {U"aaaa bbbb          ", U"cc"}},  // blanks never start a line
      {U"abcdefghijklmno", {U"abcdefghij", U"klmno"}},
      {U"ab\ncd\n", {U"ab\n", U"cd\n", U""}},
      {U"", {U""}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(layoutOf(c.text), c.text), c.lines);
  const std::u32string text = U"aaaa bbbb cccc";
  const LineLayout l = layoutOf(text);
  EXPECT_EQ(l.x(10), 0);  // moved to the start of its line
  EXPECT_EQ(l.x(12), 2);
  EXPECT_EQ(l.lineOf(9), 0u);
  EXPECT_EQ(l.lineOf(10), 1u);
}

TEST(LineLayout, RelayoutFromALineMatchesAFullLayout) {
  const std::u32string before = U"one two three four five six seven";
  const std::u32string after = before + U" eight nine ten eleven";
  const LineLayout partial = layoutOf(after, 2, layoutOf(before));
  const LineLayout full = layoutOf(after);
  ASSERT_EQ(partial.lineCount(), full.lineCount());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(partial.x(i), full.x(i)) << i;
    EXPECT_EQ(partial.lineOf(i), full.lineOf(i)) << i;
  }
}

// An arc's centre form must start where the pen stood and end at the arc's end point.
void expectArcsJoin(const std::vector<PathOp>& ops) {
  double x = 0, y = 0;
  for (const PathOp& op : ops) {
    if (op.kind == PathOpKind::Arc) {
      // Degrees run counter-clockwise as seen on screen, but y grows downwards, so the angles are
      // negated before cos and sin. A positive sweep is therefore a counter-clockwise turn.
      const double a0 = -op.startDeg * M_PI / 180, a1 = -(op.startDeg + op.sweepDeg) * M_PI / 180;
      EXPECT_NEAR(op.cx + op.rx * std::cos(a0), x, 1e-9);
      EXPECT_NEAR(op.cy + op.ry * std::sin(a0), y, 1e-9);
      EXPECT_NEAR(op.cx + op.rx * std::cos(a1), op.x, 1e-9);
      EXPECT_NEAR(op.cy + op.ry * std::sin(a1), op.y, 1e-9);
    }
    // The pen moves after each operation, not just after arcs, because an arc starts wherever the
    // previous operation ended.
    x = op.x, y = op.y;
  }
}

TEST(Icons, PathCommandsAbsoluteAndRelative) {
  const auto ops = parsePath("M2 3 H10 V7 l-2 1 Z m1 1 a2 2 0 1 1 0 4");
  // H keeps y and V keeps x, so the pen goes (2, 3), (10, 3), (10, 7), and the relative line ends
  // at (8, 8). After the close and the move to (3, 4), the arc ends 4 lower at (3, 8). With radius
  // 2 that is half a circle about (3, 6).
  ASSERT_EQ(ops.size(), 7u);
  EXPECT_EQ(ops[1].x, 10);
  EXPECT_EQ(ops[2].y, 7);
  EXPECT_EQ(ops[3].x, 8);
  EXPECT_EQ(ops[3].y, 8);
  EXPECT_EQ(ops[4].kind, PathOpKind::Close);
  EXPECT_EQ(ops[5].x, 3);  // relative to the closed path's start (2, 3)
  EXPECT_EQ(ops[5].y, 4);
  EXPECT_EQ(ops[6].kind, PathOpKind::Arc);
  EXPECT_NEAR(ops[6].cx, 3, 1e-9);
  EXPECT_NEAR(ops[6].cy, 6, 1e-9);
  EXPECT_NEAR(std::abs(ops[6].sweepDeg), 180, 1e-9);
  expectArcsJoin(ops);
  // Unknown commands and rotated arcs end the path where it stands.
  EXPECT_EQ(parsePath("M1 1 L2 2 Q3 3 4 4").size(), 2u);
  EXPECT_EQ(parsePath("M1 1 A2 2 30 0 1 3 3").size(), 1u);
}

TEST(Icons, ArcsTurnTheWayTheirFlagsSay) {
  // From (3.6, 9) the large clockwise arc of radius 9 about (12, 12) ends at (5.2, 17.7);
  // the end points are rounded, so the centre is found a little off.
  const auto ops = parsePath("M3.6 9 A9 9 0 1 1 5.2 17.7");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_NEAR(ops[1].cx, 12, 0.15);
  EXPECT_NEAR(ops[1].cy, 12, 0.15);
  EXPECT_LT(ops[1].sweepDeg, -180);  // clockwise on screen, more than half a turn
  // With both flags turned off, the same end points give the rest of the same circle: the short
  // way round, in the other direction.
  const auto small = parsePath("M3.6 9 A9 9 0 0 0 5.2 17.7");
  EXPECT_GT(small[1].sweepDeg, 0);
  EXPECT_LT(small[1].sweepDeg, 180);
  for (const char* name : {"settings", "rotate-ccw", "keyboard", "pause", "target", "folder", "file", "star-filled"}) {
    const IconShape* icon = iconShape(name);
    ASSERT_NE(icon, nullptr) << name;
    // A path the parser stops reading early raises no error, so an icon left with its first move
    // alone would otherwise pass.
    EXPECT_GT(icon->ops.size(), 1u) << name;
    expectArcsJoin(icon->ops);
  }
  EXPECT_TRUE(iconShape("play")->filled);
  EXPECT_FALSE(iconShape("star")->filled);
  EXPECT_EQ(iconShape("no-such-icon"), nullptr);
}

TEST(TypingView, CounterTextByMode) {
  // The words start at 0, 4 and 9 in a text of 14 characters; the double blank adds no word.
  const WordStarts words(U"one two  three");
  struct Case {
    Mode mode;
    Status status;
    double secondsLeft, elapsedMs;
    std::size_t typed;
    std::string text;
  };
  // Time left is rounded up, so 29.2 shows 30 and 0 appears just at the end, while time spent is
  // rounded down, so 61,999 ms shows 61. A word counts once its first character is typed: 4
  // characters give 1/3 and 5 give 2/3.
  const Case cases[] = {
      {Mode::Time, Status::Idle, 30, 0, 0, ""},
      {Mode::Time, Status::Running, 29.2, 800, 4, "30"},
      {Mode::Time, Status::Running, 0.01, 0, 4, "1"},
      {Mode::Time, Status::Finished, 0, 0, 4, "0"},
      {Mode::Code, Status::Running, 30, 61'999, 7, "61s \u00b7 7/14 chars"},
      {Mode::CodeLab, Status::Paused, 30, 2'000, 3, "2s \u00b7 3/14 chars"},
      {Mode::Words, Status::Running, 30, 0, 4, "1/3"},  // "two" not yet begun
      {Mode::Adaptive, Status::Running, 30, 0, 5, "2/3"},
      {Mode::Words, Status::Running, 30, 0, 10, "3/3"},
      {Mode::Quotes, Status::Running, 30, 0, 5, "5/14"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(counterText({c.mode, c.status, c.secondsLeft, c.elapsedMs, c.typed, 14, &words}), c.text) << modeId(c.mode);
}

TEST(TypingView, PaceStepsOneCharacterOrAWholeIndentation) {
  // The list holds the start, each stop and the end, so n characters give n + 1 positions unless
  // indentation is joined.
  EXPECT_EQ(pacePositions(U"ab", false), (std::vector<std::size_t>{0, 1, 2}));
  // With the flag set, the four blanks after the line break are one step, from 2 to 6. Blanks
  // inside a line, as in "x y" below, still take a step each.
  EXPECT_EQ(pacePositions(U"a\n    b", true), (std::vector<std::size_t>{0, 1, 2, 6, 7}));
  EXPECT_EQ(pacePositions(U"a\n    b", false).size(), 8u);
  EXPECT_EQ(pacePositions(U"  x y", true), (std::vector<std::size_t>{0, 2, 3, 4, 5}));

  const auto positions = pacePositions(U"abcdef", false);
  // A word counts as 5 characters, so 60 words a minute is 300 characters, or 200 ms for each.
  EXPECT_DOUBLE_EQ(paceStepMs(60), 200);
  EXPECT_EQ(pacePositionAt(positions, 199.9, 60), 0u);
  EXPECT_EQ(pacePositionAt(positions, 200, 60), 1u);
  EXPECT_EQ(pacePositionAt(positions, 1000, 60), 5u);
  EXPECT_EQ(pacePositionAt(positions, 99'000, 60), 6u) << "clamped to the end";
  EXPECT_EQ(pacePositionAt(positions, -3000, 60), 0u) << "held back behind the start";

  // The arguments are the position, the length of the accepted text and the number of errors. At
  // the boundary itself nothing shifts; one further on, 4 + 2 errors gives cell 6.
  EXPECT_EQ(cellOfPosition(3, 3, 2), 3u);
  EXPECT_EQ(cellOfPosition(4, 3, 2), 6u) << "past the accepted text, errors push the cells right";
}

TEST(Keyboard, LightsTheKeysThatProduceACharacter) {
  // Gives the lit keys in row order. A key without a legend is named by the code of the first
  // character it produces, so "k97" is the a key.
  auto lit = [](char32_t active) {
    std::vector<std::string> names;
    for (const auto& row : keyboardRows())
      for (const auto& key : row)
        if (keyLit(key, active))
          names.push_back(key.legend.empty() ? std::string(key.produces.empty() ? "?" : "k") + std::to_string(key.produces[0])
                                             : key.legend);
    return names;
  };
  // A shifted character lights its key and both Shift keys. The order follows the rows: a comes
  // before the two Shifts, while the slash key (47) sits between them.
  EXPECT_EQ(lit(U'A'), (std::vector<std::string>{"k97", "Shift", "Shift"}));
  EXPECT_EQ(lit(U'a'), std::vector<std::string>{"k97"});
  EXPECT_EQ(lit(U' '), std::vector<std::string>{"k32"});
  EXPECT_EQ(lit(U'\n'), std::vector<std::string>{"Enter"});
  EXPECT_EQ(lit(U'"'), (std::vector<std::string>{"k39", "Shift", "Shift"}));
  EXPECT_EQ(lit(U'?'), (std::vector<std::string>{"Shift", "k47", "Shift"}));
  EXPECT_TRUE(lit(0).empty());
  EXPECT_TRUE(lit(U'\t').empty()) << "Tab is never lit";

  const auto& rows = keyboardRows();
  ASSERT_EQ(rows.size(), 5u);
  // The sums must start at 0. The rows differ in total width, so each has its own expected value.
  double widths[5] = {};
  for (int r = 0; r < 5; ++r)
    for (const auto& k : rows[r]) widths[r] += k.width;
  EXPECT_DOUBLE_EQ(widths[0], 15);
  EXPECT_DOUBLE_EQ(widths[1], 15);
  EXPECT_DOUBLE_EQ(widths[2], 14.75);
  EXPECT_DOUBLE_EQ(widths[3], 15);
  EXPECT_DOUBLE_EQ(widths[4], 13);
}

// Groups of 100, 200 and 150 px with 17 px separators between them, 6 px apart.
TEST(CentredRows, WrapCentredAndDropSeparatorsAtRowEnds) {
  constexpr RowPiece sep{17, true};
  const std::vector<RowPiece> bar{{100}, sep, {200}, sep, {150}};
  struct Case {
    const char* name;
    std::vector<RowPiece> pieces;
    double maxWidth;
    int rows;
    double width;
    std::vector<PiecePlace> places;
  };
  // The bar on one row is 100 + 200 + 150 for the groups, 2·17 for the separators and 4·6 for the
  // gaps, 508 in all. At 507 the last group wraps and its separator is dropped, leaving 100 + 6 +
  // 17 + 6 + 200 = 329; the 150 px group is centred in that at (329 - 150) / 2 = 89.5. Rows are
  // centred on the widest row, not on the width allowed.
  const Case cases[] = {
      {"one row", bar, 1000, 1, 508, {{0, 0, true}, {106, 0, true}, {129, 0, true}, {335, 0, true}, {358, 0, true}}},
      {"exactly as wide", bar, 508, 1, 508, {{0, 0, true}, {106, 0, true}, {129, 0, true}, {335, 0, true}, {358, 0, true}}},
      {"last group wraps, centred", bar, 507, 2, 329,
       {{0, 0, true}, {106, 0, true}, {129, 0, true}, {0, 0, false}, {89.5, 1, true}}},
      {"one group a row", bar, 210, 3, 200,
       {{50, 0, true}, {0, 0, false}, {0, 1, true}, {0, 0, false}, {25, 2, true}}},
      {"leading and doubled separators", {sep, {100}, sep, sep, {50}}, 1000, 1, 179,
       {{0, 0, false}, {0, 0, true}, {0, 0, false}, {106, 0, true}, {129, 0, true}}},
      {"trailing separator", {{100}, sep}, 1000, 1, 100, {{0, 0, true}, {0, 0, false}}},
      {"a group wider than the bar", {{300}, sep, {40}}, 200, 2, 300, {{0, 0, true}, {0, 0, false}, {130, 1, true}}},
      {"nothing", {}, 100, 0, 0, {}},
  };
  for (const Case& c : cases) {
    const CentredRows out = centredRows(c.pieces, c.maxWidth, 6);
    EXPECT_EQ(out.rows, c.rows) << c.name;
    EXPECT_DOUBLE_EQ(out.width, c.width) << c.name;
    // Hidden pieces keep their entry, so a place has the same index as its piece.
    ASSERT_EQ(out.places.size(), c.places.size()) << c.name;
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      EXPECT_EQ(out.places[i].shown, c.places[i].shown) << c.name << " piece " << i;
      // A hidden piece has no meaningful position, so its x and row are not compared.
      if (!c.places[i].shown) continue;
      EXPECT_DOUBLE_EQ(out.places[i].x, c.places[i].x) << c.name << " piece " << i;
      EXPECT_EQ(out.places[i].row, c.places[i].row) << c.name << " piece " << i;
    }
  }
}

}  // namespace
}  // namespace quillow
