// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layouts compiled by libxkbcommon from the rules, model, layout and variant of xkeyboard-config.
// One object per thread: libxkbcommon's context is not shared between threads.
#include <memory>

#include "ports/keymaps.hpp"

struct xkb_context;
struct xkb_keymap;

namespace quillow {

class XkbKeymaps : public KeymapSource {
 public:
  XkbKeymaps();
  ~XkbKeymaps() override;
  XkbKeymaps(const XkbKeymaps&) = delete;
  XkbKeymaps& operator=(const XkbKeymaps&) = delete;

  std::optional<KeyboardLayout> compile(const LayoutName& name, std::string_view model) override;

 private:
  xkb_context* context_ = nullptr;
};

// The characters of group `group` of a compiled keymap; its description is the group's name.
KeyboardLayout layoutOfKeymap(xkb_keymap* keymap, unsigned group, LayoutName name, Geometry geometry);

}  // namespace quillow
