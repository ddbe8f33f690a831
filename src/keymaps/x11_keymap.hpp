// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The X server's live keymap: every group of the core keyboard's keymap and the active group,
// read through libxkbcommon-x11 on a connection of its own.
#include <cstdint>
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

// What an event on an X connection says about the keyboard: the active group changed, or the
// keymap itself (setxkbmap, a new keyboard).
struct XkbNotice {
  enum Kind { None, Group, Keymap } kind = None;
  unsigned group = 0;
};
// The first event number of the keyboard extension on `connection` (an xcb_connection_t), 0
// without it.
std::uint8_t xkbFirstEvent(void* connection);
XkbNotice xkbNoticeOf(const void* event, std::uint8_t firstEvent);

}  // namespace quillow
