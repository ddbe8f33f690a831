// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

namespace quillow {

// One typed character of a session; deletions are not recorded.
struct Keystroke {
  double t = 0;              // active time of the session in ms when the key was typed
  std::size_t index = 0;     // position in the target the key was meant for
  char32_t expected = 0;     // the target's character at index; 0 when past the end
  char32_t typed = 0;        // the character typed; a line break is '\n'
  bool correct = false;

  bool operator==(const Keystroke&) const = default;
};

}  // namespace quillow
