#pragma once
// Decides what a key press on the window does to the session.
#include <string>

#include "store/store_types.hpp"

namespace quillow {

struct KeyPress {
  enum class Key { Character, Enter, Tab, Backspace, Other };
  Key key = Key::Other;
  char32_t ch = 0;  // the one character produced, for Key::Character
  bool ctrl = false;
  bool alt = false;
  bool meta = false;  // Cmd
  bool inTextEntry = false;
  bool isLetterB = false;  // the physical B key, for Ctrl+Alt+B
};

struct KeyContext {
  std::string screen;
  std::string sourceTab;
  std::string bibleTab;
  std::string mode;
  Status status = Status::Idle;
};

enum class KeyAction {
  None,        // not handled: the key keeps its default effect
  Swallow,     // handled, nothing to do
  ToggleBible,
  RestartTest,
  NewTest,
  Type,        // type KeyPress::ch
  TypeLineBreak,
  TypeIndent,
  Backspace,
  BackspaceWord,
};

bool isTypingContext(const KeyContext& context);
KeyAction routeKey(const KeyPress& press, const KeyContext& context);

}  // namespace quillow
