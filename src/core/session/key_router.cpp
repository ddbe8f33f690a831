/*
 * Turns one key press and the current screen state into a KeyAction, and keeps no state between
 * calls. The rules run in a fixed order: text entry, shortcuts valid on any screen, the typing
 * context, Tab, a finished test, then ordinary keys. The first match wins, so Ctrl+Alt+Enter
 * restarts the test instead of starting a new one.
 */
#include "session/key_router.hpp"

namespace quillow {

namespace {
bool typesCode(const std::string& mode) { return mode == "code" || mode == "custom" || mode == "source"; }
}  // namespace

bool isTypingContext(const KeyContext& c) {
  return c.screen == "typing" || c.screen == "practice" || (c.screen == "source" && c.sourceTab == "type") ||
         (c.screen == "bible" && c.bibleTab == "type");
}

KeyAction routeKey(const KeyPress& k, const KeyContext& c) {
  using Key = KeyPress::Key;
  if (k.inTextEntry) return KeyAction::None;
  if (k.ctrl && k.alt && k.isLetterB) return KeyAction::ToggleBible;
  if (k.key == Key::Enter && k.alt) return KeyAction::RestartTest;
  if (k.key == Key::Enter && (k.ctrl || k.meta)) return KeyAction::NewTest;
  if (!isTypingContext(c)) return KeyAction::None;
  const bool finished = c.status == Status::Finished;
  // Swallow counts as handled, so Tab loses its default effect here even after the test has
  // finished.
  if (k.key == Key::Tab) return typesCode(c.mode) && !finished ? KeyAction::TypeIndent : KeyAction::Swallow;
  if (finished) return k.key == Key::Enter ? KeyAction::RestartTest : KeyAction::None;
  switch (k.key) {
    case Key::Backspace:
      return k.ctrl || k.alt || k.meta ? KeyAction::BackspaceWord : KeyAction::Backspace;
    case Key::Enter:
      return typesCode(c.mode) ? KeyAction::TypeLineBreak : KeyAction::Swallow;
    case Key::Character:
      return k.ctrl || k.alt || k.meta || k.ch == 0 ? KeyAction::None : KeyAction::Type;
    default:
      return KeyAction::None;
  }
}

}  // namespace quillow
