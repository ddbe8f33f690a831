// SPDX-License-Identifier: GPL-3.0-or-later
#include "theme/themes.hpp"

#include <algorithm>

namespace quillow {

// Holds the fixed tables of colour themes and visual layouts and finds their entries by id. Each
// table is a function-local static, built on the first call and constant from then on, so callers
// can keep the references and pointers they get. Building the layouts runs the four look
// functions, each of which starts from the defaults of Look and overwrites only what differs. An
// unknown id ends in the first theme, a null layout or the plain look, depending on the lookup.
const std::vector<Theme>& themes() {
  // The colours fill ThemeTokens by position, from bg to border, so a token inserted in the struct
  // needs a value at the same place in every row. The id and the name can differ: the theme named
  // "carbon" is found as "dark", "mono" as "grey". The first row doubles as the fallback of
  // themeById, so moving it changes what unknown ids get.
  static const std::vector<Theme> list{
      {"aurora", "aurora", true,
       {"#14182b", "#1d2238", "#10142a", "#e6e9f5", "#6b7298", "#2a3052", "#8b7bf7", "#4fd6e0", "#6b5fd0", "#ff6b8a", "#2a3052"}},
      {"ember", "ember", true,
       {"#1c1714", "#271f1a", "#15110e", "#f3e9df", "#8a7a6c", "#3a2e26", "#ff6b4a", "#ffb347", "#d4543a", "#ff5252", "#3a2e26"}},
      {"parchment", "parchment", false,
       {"#f3ecd8", "#fbf6e9", "#e7dec5", "#3a322a", "#9a8c76", "#ddd2b6", "#c25b3a", "#a08a3a", "#a04a2e", "#b3402e", "#ddd2b6"}},
      {"matrix", "matrix", true,
       {"#0a0e0a", "#0f160f", "#060906", "#c8f0c8", "#3f6b3f", "#163016", "#3bf07a", "#9bff5b", "#2bb85a", "#ff5f5f", "#163016"}},
      {"dark", "carbon", true,
       {"#2c2e31", "#35373b", "#26282b", "#d1d0c5", "#646669", "#3a3c40", "#eb4d6b", "#ff8f6b", "#b73a52", "#ca4754", "#3a3c40"}},
      {"light", "light", false,
       {"#f4f4f2", "#ffffff", "#ececea", "#2c2e31", "#a0a09a", "#dcdcd6", "#d6336c", "#f76707", "#b02a59", "#c92a2a", "#e2e2dc"}},
      {"grey", "mono", true,
       {"#1f1f1f", "#2a2a2a", "#181818", "#cfcfcf", "#6f6f6f", "#333333", "#b6b6b6", "#8a8a8a", "#8a8a8a", "#a85b5b", "#333333"}},
      {"solaris", "solaris", true,
       {"#002b36", "#073642", "#00252e", "#eee8d5", "#586e75", "#0a4250", "#cb4b16", "#b58900", "#a23b11", "#dc322f", "#0a4250"}},
      {"nord", "nord", true,
       {"#2e3440", "#3b4252", "#272c36", "#eceff4", "#4c566a", "#434c5e", "#88c0d0", "#81a1c1", "#6f9aa8", "#bf616a", "#434c5e"}},
      {"daylight", "daylight", false,
       {"#f5f7fb", "#ffffff", "#e9edf5", "#1f2733", "#8a93a6", "#d9e0ec", "#2f6df6", "#00a8e8", "#2057c9", "#e03131", "#dbe2ee"}},
      {"meadow", "meadow", false,
       {"#f1f6f0", "#ffffff", "#e6efe4", "#243024", "#88a088", "#d3e3cf", "#2f9e44", "#74c043", "#258038", "#d6453b", "#d7e6d3"}},
      {"lavender", "lavender", false,
       {"#f6f4fc", "#ffffff", "#ece8f8", "#2a2540", "#948cb0", "#ded7f0", "#7048e8", "#ae3ec9", "#5a39c0", "#e03131", "#e0daf2"}},
      {"mist", "mist", false,
       {"#eef2f5", "#ffffff", "#e2e8ee", "#22303a", "#8696a3", "#d2dde4", "#0c8599", "#1098ad", "#0b6e7f", "#c92a2a", "#d3dde4"}},
  };
  return list;
}

namespace {

Look softLook() {
  Look l;
  l.radius = 14;
  l.panel = {0.88, EdgeTone::Tinted, 0.14};
  l.topBar = {0.88, EdgeTone::Tinted, 0.14};
  l.dialog = {0.88, EdgeTone::Tinted, 0.14};
  l.action = {0.9, EdgeTone::Tinted, 0.10};
  // A copy taken at this moment: a change to the action surface further down would not reach the
  // row.
  l.weakKeyRow = l.action;
  l.panelShade = l.topBarShade = l.dialogShade = {10, 34, 0, 0.28, false};
  l.caretGlow = 6;
  l.accentGradient = true;
  return l;
}

Look minimalLook() {
  Look l;
  l.radius = 6;
  l.panel = {0, EdgeTone::None, 0};
  l.topBar = {0, EdgeTone::None, 0};
  // The default top bar shade has an alpha of 0.12, so it has to be cleared explicitly; empty
  // braces give alpha 0, which none() reports as no shade. The dialog is not touched and keeps its
  // filled, bordered default.
  l.topBarShade = {};
  l.action = {0, EdgeTone::None, 0};
  return l;
}

Look editorialLook() {
  Look l;
  l.radius = 2;
  // No fill, only the faint edge; the dialog below has the same edge but stays opaque.
  l.panel = {0, EdgeTone::Faint, 0};
  l.topBar = {0, EdgeTone::None, 0};
  l.topBarShade = {};
  l.dialog = {1, EdgeTone::Faint, 0};
  l.topBarUnderline = true;
  l.face = Face::Serif;
  l.italicHeadings = true;
  l.caretWidth = 3;
  l.brandShimmer = false;
  return l;
}

Look terminalLook() {
  Look l;
  l.radius = 2;
  l.panel = {1, EdgeTone::Primary, 0};
  l.topBar = {1, EdgeTone::Primary, 0};
  l.dialog = {1, EdgeTone::Primary, 0};
  l.action = {1, EdgeTone::Primary, 0};
  l.weakKeyRow = l.panel;
  l.weakKeyRowShade = true;
  // No offset and the primary colour make this an even glow on all sides; the negative spread
  // pulls it in by 3 px before the 14 px blur.
  l.panelShade = l.topBarShade = l.dialogShade = {0, 14, -3, 0.55, true};
  l.figureGlow = 11;
  l.face = Face::Mono;
  l.caretGlow = 4;
  l.brandShimmer = false;
  l.brandGlow = 9;
  l.backgroundGrid = true;
  return l;
}

}  // namespace

const std::vector<Layout>& layouts() {
  static const std::vector<Layout> list{
      {"soft", "Soft", "Rounded glowing cards, gradient accent \u2014 modern and vivid.", softLook()},
      {"minimal", "Minimal", "Flat, quiet, text-first. Maximum focus.", minimalLook()},
      {"editorial", "Editorial", "Serif headings, hairline rules, airy and bookish.", editorialLook()},
      {"terminal", "Terminal", "Mono everything, boxed panels, faint grid and glow.", terminalLook()},
  };
  return list;
}

const Theme& themeById(std::string_view id) {
  const auto& list = themes();
  auto it = std::find_if(list.begin(), list.end(), [&](const Theme& t) { return t.id == id; });
  return it == list.end() ? list.front() : *it;
}

const Layout* layoutById(std::string_view id) {
  const auto& list = layouts();
  auto it = std::find_if(list.begin(), list.end(), [&](const Layout& l) { return l.id == id; });
  return it == list.end() ? nullptr : &*it;
}

const Look& lookOf(std::string_view layoutId) {
  // Static because a reference to it is returned; it holds nothing but the defaults of Look.
  static const Look plain;
  const Layout* layout = layoutById(layoutId);
  return layout ? layout->look : plain;
}

}  // namespace quillow
