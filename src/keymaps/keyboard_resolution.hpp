// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which layout the user types on: the one chosen in settings, else the X server's live keymap,
// else the system's configured layouts (org.freedesktop.locale1), else US; with the layouts the
// typed keys may still show to be the real one.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/keymaps.hpp"
#include "x11_keymap.hpp"

namespace quillow {

// The system's keyboard configuration: its model and its layouts in order.
struct SystemKeyboard {
  std::string model = "pc105";
  std::vector<LayoutName> layouts;
};
// locale1's X11Model, X11Layout and X11Variant answer; nothing when it names no layout.
std::optional<SystemKeyboard> systemKeyboardOf(std::string_view model, std::string_view layouts,
                                               std::string_view variants);

enum class KeyboardSource { Chosen, XServer, SystemSettings, Default };

using LayoutPtr = std::shared_ptr<const KeyboardLayout>;

struct ResolvedKeyboard {
  KeyboardSource source = KeyboardSource::Default;
  std::vector<LayoutPtr> layouts;  // the groups or configured layouts, never empty
  std::size_t active = 0;
  // What typed keys are matched against (the layouts first), when neither a choice nor the X
  // server settles it.
  std::vector<LayoutPtr> candidates;
};

// The layouts the typed keys are matched against besides the configured ones.
const std::vector<LayoutName>& commonLayouts();

// `chosen` is the settings' id ("" for automatic; an id that does not compile counts as
// automatic).
ResolvedKeyboard resolveKeyboard(const std::string& chosen, std::optional<LiveKeymap> live,
                                 const std::optional<SystemKeyboard>& configured, KeymapSource& keymaps);

}  // namespace quillow
