// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each visual layout changes beyond the colours: surfaces, type, caret and decoration.
#include <string_view>

namespace quillow {

// The colour an edge takes from the theme.
enum class EdgeTone { None, Border, Tinted, Faint, Primary };

// A raised surface: its fill is the elevated background at `fill` opacity (0: no fill); a
// Tinted edge is the border colour with `tint` of the primary mixed in.
struct Surface {
  double fill = 1;
  EdgeTone edge = EdgeTone::Border;
  double tint = 0;
};

enum class Face { Sans, Serif, Mono };

// A shadow or glow around a surface: `dy` px down, blurred by `blur` px, grown by `spread` px
// (negative: pulled in), in black or the primary colour at `alpha` (0: none).
struct Shade {
  int dy = 0;
  int blur = 0;
  int spread = 0;
  double alpha = 0;
  bool primary = false;
  bool none() const { return alpha <= 0; }
};

struct Look {
  int radius = 10;                // corners of controls
  int panelRadius = 10;           // corners of boxed panels and result actions
  Surface panel;                  // replay, tips and chart boxes
  Surface topBar{1, EdgeTone::None, 0};
  Surface dialog;
  Surface action;                 // the results screen's action buttons
  Surface weakKeyRow{0, EdgeTone::None, 0};  // the key analysis's weakest keys
  bool weakKeyRowShade = false;   // the weakest keys take the panels' shade
  Shade panelShade;               // replay, tips and chart boxes
  Shade topBarShade{1, 3, 0, 0.12, false};
  Shade dialogShade;
  Shade listShade{14, 36, 0, 0.35, false};  // an open dropdown list
  bool topBarUnderline = false;   // a rule under the top bar instead of a box
  Face face = Face::Sans;         // the interface face
  bool italicHeadings = false;    // headings, section labels and the brand in italics
  int figureGlow = 0;             // glow radius around the figures of stat tiles in px
  int caretWidth = 2;
  int caretGlow = 0;              // spread of the caret's glow in px (0: none)
  bool brandShimmer = true;       // the brand's gradient slides
  int brandGlow = 0;              // glow radius around the brand in px
  bool backgroundGrid = false;    // a faint grid behind everything
  bool accentGradient = false;    // filled buttons run from primary to the second accent
};

// The look of a layout id; an unknown id gets the plain look (no layout rules).
const Look& lookOf(std::string_view layoutId);

}  // namespace quillow
