// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X server's live keymap: every group of the core keyboard's keymap and the active group,
// read through libxkbcommon-x11 on a connection of its own.
#include <optional>
#include <string>
#include <vector>

#include "keyboard/layout.hpp"

namespace quillow {

struct LiveKeymap {
  std::vector<KeyboardLayout> groups;  // one layout per group, in group order
  unsigned activeGroup = 0;
};

// The live keymap of the X display `display` ("" for $DISPLAY); nothing without an X server or
// its keyboard extension. Group names come from the server's rules names where they agree with
// the keymap's group count, and the geometry from their model.
std::optional<LiveKeymap> readX11Keymap(const std::string& display = {});

// The layouts and variants of an _XKB_RULES_NAMES value: "de,us" with ",nodeadkeys" gives
// de(nodeadkeys) and us.
std::vector<LayoutName> layoutsOfRulesNames(std::string_view layouts, std::string_view variants);

}  // namespace quillow
