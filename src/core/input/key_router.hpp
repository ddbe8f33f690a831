// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decides what a key press on the window does to the session.
#include <string_view>

#include "navigation/screens.hpp"
#include "settings/modes.hpp"
#include "store/store_types.hpp"

namespace quillow {

struct StoreState;

struct KeyPress {
  enum class Key { Character, Dead, Enter, Tab, Backspace, Other };
  Key key = Key::Other;
  char32_t ch = 0;  // the one character produced, for Key::Character; the combining mark, for Key::Dead
  bool ctrl = false;
  bool alt = false;
  bool meta = false;  // Cmd
  bool inTextEntry = false;
  bool isLetterB = false;  // the physical B key, for Ctrl+Alt+B
};

struct KeyContext {
  ScreenId screen = ScreenId::Typing;
  std::string_view tab;  // the screen's tab, for screens with tabs
  Mode mode = Mode::Time;
  Status status = Status::Idle;
};

enum class KeyAction {
  None,        // not handled: the key keeps its default effect
  Swallow,     // handled, nothing to do
  ToggleBible,
  RestartTest,
  NewTest,
  Type,        // type KeyPress::ch
  DeadKey,     // hold KeyPress::ch, a combining mark, for the next character
  TypeLineBreak,
  TypeIndent,
  Backspace,
  BackspaceWord,
};

bool isTypingContext(const KeyContext& context);
KeyAction routeKey(const KeyPress& press, const KeyContext& context);
// The context of the store's current state.
KeyContext keyContextOf(const StoreState& state);

}  // namespace quillow
