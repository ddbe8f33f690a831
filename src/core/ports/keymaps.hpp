// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where layouts come from: a keymap compiled from the system's keyboard data.
#include <optional>
#include <string_view>

#include "keyboard/layout.hpp"

namespace quillow {

class KeymapSource {
 public:
  virtual ~KeymapSource() = default;
  // The layout `name` on keyboard model `model` ("pc105"), or nothing when the data has no such
  // layout.
  virtual std::optional<KeyboardLayout> compile(const LayoutName& name, std::string_view model) = 0;
};

}  // namespace quillow
