// SPDX-License-Identifier: GPL-3.0-or-later
// Which key does what in which context.
#include <gtest/gtest.h>

#include "input/key_router.hpp"

namespace quillow {
namespace {

using Key = KeyPress::Key;

// Checks which action routeKey gives for a key press in a context made of screen, tab, mode and
// status. Each row is asked on its own, so the order of the rows has no meaning. The chords for a
// restart and a new text work on screens without typing too, characters count only where a text is
// being typed, and what enter and tab do depends on mode and status. The helper builds a press
// with its last two flags off; the checks after the table set the flags they need by name.
KeyPress press(Key key, char32_t ch = 0, bool ctrl = false, bool alt = false, bool meta = false) {
  return KeyPress{key, ch, ctrl, alt, meta, false, false};
}

TEST(KeyRouter, RoutesEachKeyByContext) {
  const KeyContext typing{ScreenId::Typing, "", Mode::Words, Status::Running};
  const KeyContext code{ScreenId::Typing, "", Mode::Code, Status::Running};
  const KeyContext quotes{ScreenId::Typing, "", Mode::Quotes, Status::Idle};
  const KeyContext finished{ScreenId::Typing, "", Mode::Code, Status::Finished};
  // This context has a running words test, just like the typing one, so a letter refused here is
  // refused because of the screen alone.
  const KeyContext history{ScreenId::History, "", Mode::Words, Status::Running};
  const KeyContext labBrowse{ScreenId::CodeLab, "browse", Mode::CodeLab, Status::Idle};
  // The test is idle here and letters still type, so typing does not need a running test.
  const KeyContext labType{ScreenId::CodeLab, "type", Mode::CodeLab, Status::Idle};
  const KeyContext bibleType{ScreenId::Bible, "type", Mode::Bible, Status::Idle};

  struct Case {
    KeyPress key;
    KeyContext context;
    KeyAction action;
    const char* what;
  };
  // None and Swallow both leave the text alone but are not the same. None leaves the key to
  // others, which is how tab can still move the focus outside typing; Swallow captures it without
  // effect. Modifiers outweigh the character: @ with ctrl and alt held is not typed. A character
  // of 0 stands for a key that produced none.
  const Case cases[] = {
      {press(Key::Character, U'a'), typing, KeyAction::Type, "a letter types"},
      {press(Key::Character, U'A'), typing, KeyAction::Type, "shift is allowed"},
      {press(Key::Character, U'a', true), typing, KeyAction::None, "ctrl chords are not text"},
      {press(Key::Character, U'@', true, true), typing, KeyAction::None, "a chord reporting ctrl+alt is not text"},
      {press(Key::Character, 0), typing, KeyAction::None, "a dead key types nothing"},
      {press(Key::Character, U'ä'), typing, KeyAction::Type, "a layout's accented letter types"},
      {press(Key::Enter, 0, false, true), history, KeyAction::RestartTest, "alt+enter restarts anywhere"},
      {press(Key::Enter, 0, true), history, KeyAction::NewTest, "ctrl+enter gives a new text anywhere"},
      {press(Key::Enter, 0, false, false, true), labBrowse, KeyAction::NewTest, "cmd+enter too"},
      {press(Key::Character, U'a'), history, KeyAction::None, "no typing outside a typing context"},
      {press(Key::Character, U'a'), labBrowse, KeyAction::None, "the code lab types only on its type tab"},
      {press(Key::Character, U'a'), labType, KeyAction::Type, "code lab type tab"},
      {press(Key::Character, U'a'), bibleType, KeyAction::Type, "bible type tab"},
      {press(Key::Tab), code, KeyAction::TypeIndent, "tab indents code"},
      {press(Key::Tab), typing, KeyAction::Swallow, "tab is captured but inert in prose"},
      {press(Key::Tab), finished, KeyAction::Swallow, "tab does nothing when finished"},
      {press(Key::Tab), history, KeyAction::None, "tab moves focus outside typing"},
      {press(Key::Enter), finished, KeyAction::RestartTest, "enter repeats a finished test"},
      {press(Key::Character, U'a'), finished, KeyAction::None, "other keys are ignored when finished"},
      {press(Key::Backspace), finished, KeyAction::None, "so is backspace"},
      {press(Key::Backspace), typing, KeyAction::Backspace, "backspace"},
      {press(Key::Backspace, 0, true), typing, KeyAction::BackspaceWord, "ctrl+backspace"},
      {press(Key::Backspace, 0, false, true), typing, KeyAction::BackspaceWord, "alt+backspace"},
      {press(Key::Enter), code, KeyAction::TypeLineBreak, "enter types a line break in code"},
      {press(Key::Enter), quotes, KeyAction::Swallow, "enter does nothing in quotes"},
      {press(Key::Other), typing, KeyAction::None, "arrows and escape are left alone"},
  };
  for (const auto& c : cases) EXPECT_EQ(routeKey(c.key, c.context), c.action) << c.what;

  // The toggle depends on isLetterB, which is separate from the character and has to be set by
  // hand here. It works on the history screen, so no typing context is needed.
  KeyPress bible = press(Key::Character, U'b', true, true);
  bible.isLetterB = true;
  EXPECT_EQ(routeKey(bible, history), KeyAction::ToggleBible);
  // Ctrl+enter gives a new text elsewhere, but inTextEntry wins over the chord, even on the typing
  // screen.
  KeyPress inField = press(Key::Enter, 0, true);
  inField.inTextEntry = true;
  EXPECT_EQ(routeKey(inField, typing), KeyAction::None) << "text entries keep their keys";
}

}  // namespace
}  // namespace quillow
