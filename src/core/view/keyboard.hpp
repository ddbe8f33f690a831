// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The on-screen keyboard of a layout: its rows of keys and which keys light up for a character.
#include <string>
#include <vector>

#include "keyboard/layout.hpp"

namespace quillow {

enum class KeyRole { Character, Shift, AltGr, Enter, Space, Other };

struct BoardKey {
  std::string name;         // the physical key's xkb name ("AD01"; "" for Ctrl, Alt, Tab …)
  std::u32string lower;     // the main legend: the base character (a letter's capital)
  std::u32string upper;     // small: the shifted character where it differs from the legend
  std::u32string altGr;     // small: the AltGr character where there is one of its own
  std::string legend;       // word legend ("Tab", "Shift", ...) for modifier keys; "" otherwise
  double width = 1;         // in key units
  bool home = false;        // the two index-finger home keys carry a mark
  bool modifier = false;    // drawn as a modifier key
  KeyRole role = KeyRole::Character;
  int tall = 0;             // ISO and JIS Enter spans two rows: 1 its upper part, 2 its lower
  std::u32string produces;  // every character the key produces
};

using KeyboardRows = std::vector<std::vector<BoardKey>>;

// The board of `layout`, five rows in the geometry of its keyboard model.
KeyboardRows keyboardRows(const KeyboardLayout& layout);

// Whether `key` lights up for the character `active` (0: nothing): the key that types it, and
// Shift or AltGr when its level needs them.
bool keyLit(const BoardKey& key, const KeyboardLayout& layout, char32_t active);

}  // namespace quillow
