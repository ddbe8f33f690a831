// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard: its rows of keys and which keys light up for a character.
#include <string>
#include <vector>

namespace quillow {

struct BoardKey {
  std::u32string lower;   // the key's own character ("" for a word-legend key)
  std::u32string upper;   // its shifted character, if any
  std::string legend;     // word legend ("Tab", "Shift", ...) for modifier keys; "" otherwise
  double width = 1;       // in key units
  bool home = false;      // f and j carry a home-row mark
  bool modifier = false;  // drawn as a modifier key
  bool isShift = false;
  std::u32string produces;  // every character the key produces
};

const std::vector<std::vector<BoardKey>>& keyboardRows();

// Whether `key` lights up for the character `active` (0: nothing).
bool keyLit(const BoardKey& key, char32_t active);

}  // namespace quillow
