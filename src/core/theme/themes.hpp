// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour themes and visual layouts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "theme/looks.hpp"

namespace quillow {

struct ThemeTokens {
  std::string_view bg, bgElev, bgInput, text, dim, faint, primary, accent2, primaryDim, error, border;
};

struct Theme {
  std::string_view id;
  std::string_view name;
  bool dark;
  ThemeTokens tokens;
};

struct Layout {
  std::string_view id;
  std::string_view name;
  std::string_view blurb;
  Look look;
};

const std::vector<Theme>& themes();
const std::vector<Layout>& layouts();

// The theme with that id, or "aurora" for an unknown id.
const Theme& themeById(std::string_view id);
// The layout with that id, or nullptr for an unknown id (which applies no layout rules).
const Layout* layoutById(std::string_view id);

}  // namespace quillow
