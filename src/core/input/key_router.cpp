// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_router.hpp"

#include "navigation/screens.hpp"
#include "settings/modes.hpp"
#include "store/app_store.hpp"

namespace quillow {

namespace {
// Translates one key press into an action for the caller, performing nothing itself.
// `keyContextOf` takes the needed facts from the store's state, and `routeKey` tries its rules in
// order, the first match winning: text entry, shortcuts for any screen, then typing keys. Moving a
// rule can therefore change what a key does.
bool typesCode(Mode mode) { return modeInfo(mode).codeKeys; }
}  // namespace

bool isTypingContext(const KeyContext& c) {
  switch (screenInfo(c.screen).typingKeys) {
    case ScreenInfo::TypingKeys::Never: return false;
    case ScreenInfo::TypingKeys::Always: return true;
    case ScreenInfo::TypingKeys::OnTypeTab: return c.tab == "type";
  }
  return false;
}

KeyContext keyContextOf(const StoreState& s) { return {s.screen, currentTab(s), s.settings.mode, s.status}; }

KeyAction routeKey(const KeyPress& k, const KeyContext& c) {
  using Key = KeyPress::Key;
  if (k.inTextEntry) return KeyAction::None;
  if (k.ctrl && k.alt && k.isLetterB) return KeyAction::ToggleBible;
  // Tested before the Ctrl form, so Ctrl+Alt+Enter restarts.
  if (k.key == Key::Enter && k.alt) return KeyAction::RestartTest;
  if (k.key == Key::Enter && (k.ctrl || k.meta)) return KeyAction::NewTest;
  if (!isTypingContext(c)) return KeyAction::None;
  const bool finished = c.status == Status::Finished;
  // Comes before the finished check, so Tab is still swallowed once a test has ended.
  if (k.key == Key::Tab) return typesCode(c.mode) && !finished ? KeyAction::TypeIndent : KeyAction::Swallow;
  if (finished) return k.key == Key::Enter ? KeyAction::RestartTest : KeyAction::None;
  switch (k.key) {
    case Key::Backspace:
      return k.ctrl || k.alt || k.meta ? KeyAction::BackspaceWord : KeyAction::Backspace;
    case Key::Enter:
      return typesCode(c.mode) ? KeyAction::TypeLineBreak : KeyAction::Swallow;
    case Key::Character:
      // Alt blocks a plain character but not a dead key below.
      return k.ctrl || k.alt || k.meta || k.ch == 0 ? KeyAction::None : KeyAction::Type;
    case Key::Dead:
      return k.ctrl || k.meta || k.ch == 0 ? KeyAction::None : KeyAction::DeadKey;
    default:
      return KeyAction::None;
  }
}

}  // namespace quillow
