// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_input.hpp"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include <QMouseEvent>

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "input/focus_moves.hpp"
#include "store/app_store.hpp"
#include "text/compose.hpp"

namespace quillow {

namespace {

// A code point that types something: not a control character.
char32_t printable(char32_t c) { return (c < 0x20 || c == 0x7F) ? 0 : c; }

// The single code point of a key's text, or 0 when it is empty, longer, or a control character.
char32_t singleCharacter(const QString& text) {
  // Counting code points and not QChars lets a character outside the basic plane, stored as a
  // surrogate pair, pass as one.
  const QList<uint> points = text.toUcs4();
  return points.size() == 1 ? printable(points.front()) : 0;
}

void apply(AppStore& store, KeyAction action, char32_t ch) {
  switch (action) {
    // Both leave the store alone. They differ in what the callers report: None lets the event go
    // on to the focused item, while Swallow counts as handled.
    case KeyAction::None:
    case KeyAction::Swallow:
      break;
    case KeyAction::ToggleBible:
      store.toggleBibleVisible();
      break;
    case KeyAction::RestartTest: store.restartTest(); break;
    case KeyAction::NewTest: store.newTest(); break;
    case KeyAction::Type: store.type(ch); break;
    case KeyAction::DeadKey: store.pressDeadKey(ch); break;
    case KeyAction::TypeLineBreak: store.type(U'\n'); break;
    case KeyAction::TypeIndent: store.typeIndent(); break;
    case KeyAction::Backspace: store.backspace(); break;
    case KeyAction::BackspaceWord: store.backspaceWord(); break;
  }
}

// Decides whether a key pressed on a focused control gives the focus back to the session. Dead
// keys, restarts and new tests do not.
bool isTypingAction(KeyAction action) {
  switch (action) {
    case KeyAction::Type:
    case KeyAction::TypeLineBreak:
    case KeyAction::TypeIndent:
    case KeyAction::Backspace:
    case KeyAction::BackspaceWord: return true;
    default: return false;
  }
}

// Keys a focused control acts on itself: Enter and Space press it, arrows and page keys move
// inside it, Escape leaves it.
bool isControlKey(const QKeyEvent& e) {
  // Shift is let through, so Shift with an arrow still belongs to the control.
  if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
  }
}

// Focus left on a scope that is no control (the window, a loader) when a field lets it go.
bool isBareScope(const QQuickItem* item) {
  return (item->flags() & QQuickItem::ItemIsFocusScope) && !item->activeFocusOnTab() && !isTextEntry(item);
}

// Depth first, and hidden items are searched as well. Returns null when the tree holds no sink.
QQuickItem* findSink(QQuickItem* item) {
  if (qobject_cast<InputSink*>(item)) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findSink(child)) return found;
  return nullptr;
}

// The combining mark of a dead key the platform left uncomposed, or 0 for any other key.
char32_t deadKeyMark(int key) {
  switch (key) {
    case Qt::Key_Dead_Grave: return 0x300;
    case Qt::Key_Dead_Acute: return 0x301;
    case Qt::Key_Dead_Circumflex: return 0x302;
    case Qt::Key_Dead_Tilde: return 0x303;
    case Qt::Key_Dead_Macron: return 0x304;
    case Qt::Key_Dead_Breve: return 0x306;
    case Qt::Key_Dead_Abovedot: return 0x307;
    case Qt::Key_Dead_Diaeresis: return 0x308;
    case Qt::Key_Dead_Abovering: return 0x30A;
    case Qt::Key_Dead_Doubleacute: return 0x30B;
    case Qt::Key_Dead_Caron: return 0x30C;
    case Qt::Key_Dead_Cedilla: return 0x327;
    case Qt::Key_Dead_Ogonek: return 0x328;
    default: return 0;
  }
}

}  // namespace

bool isTextEntry(const QQuickItem* item) {
  // The classes are tested by name because Qt keeps their headers private. Any other item can opt
  // in by setting `keepsKeys`; where the property does not exist, it reads as false. A null item
  // is no text entry.
  return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
                  item->property("keepsKeys").toBool());
}

KeyPress keyPressOf(const QKeyEvent& e, bool inTextEntry) {
  KeyPress press;
  const Qt::KeyboardModifiers mods = e.modifiers();
  press.ctrl = mods & Qt::ControlModifier;
  press.alt = mods & Qt::AltModifier;
  press.meta = mods & Qt::MetaModifier;
  press.inTextEntry = inTextEntry;
  press.isLetterB = e.key() == Qt::Key_B;
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: press.key = KeyPress::Key::Enter; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: press.key = KeyPress::Key::Tab; break;
    case Qt::Key_Backspace: press.key = KeyPress::Key::Backspace; break;
    default:
      // A dead key that carries text has been composed by the platform already and is handled as a
      // character below.
      if (const char32_t mark = deadKeyMark(e.key()); mark && e.text().isEmpty()) {
        press.ch = mark;
        press.key = KeyPress::Key::Dead;
        break;
      }
      // Composing first lets a letter that arrives with a separate mark count as one character: e
      // followed by U+0301 becomes é. Text that stays longer than one code point gives 0.
      press.ch = singleCharacter(QString::fromStdU32String(toNfc(e.text().toStdU32String())));
      // Keys without a printable character, such as Escape or the arrows, become Other.
      press.key = press.ch ? KeyPress::Key::Character : KeyPress::Key::Other;
      break;
  }
  return press;
}

bool routeToStore(AppStore& store, const KeyPress& press) {
  // The context is taken from the state at the moment of the press, so each press sees the effect
  // of the one before.
  const KeyAction action = routeKey(press, keyContextOf(store.state()));
  apply(store, action, press.ch);
  return action != KeyAction::None;
}

bool routeCommittedText(AppStore& store, const QString& text, bool inTextEntry) {
  bool used = false;
  for (char32_t c : toNfc(text.toStdU32String())) {
    KeyPress press;
    press.key = KeyPress::Key::Character;
    press.ch = printable(c);
    press.inTextEntry = inTextEntry;
    // The call stands before `|| used` on purpose: the other way round, the first character used
    // would short-circuit the rest and they would never be typed.
    used = routeToStore(store, press) || used;
  }
  return used;
}

KeyInput::KeyInput(QQuickWindow* window, AppStore& store, KeyObserver observer)
    : QObject(window), window_(window), store_(store), observer_(std::move(observer)) {
  // As a filter on the window, this sees key presses before Qt hands them to the focused item. The
  // window is also the parent, so this object is deleted with it.
  window_->installEventFilter(this);
  connect(window_, &QQuickWindow::activeFocusItemChanged, this, &KeyInput::focusChanged);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    // The observer is told of every key press reaching the window, whether or not anything uses it
    // afterwards.
    if (observer_) observer_(key.nativeScanCode(), key.text());
    return keyPressed(key);
  }
  // Mouse presses are only watched; the event continues to the items under the pointer.
  if (watched == window_ && event->type() == QEvent::MouseButtonPress)
    mousePressed(static_cast<QMouseEvent*>(event)->scenePosition());
  return QObject::eventFilter(watched, event);
}

QQuickItem* KeyInput::sink() {
  // Looked up on demand and kept, so the search is repeated only while there is no sink to return.
  if (!sink_) sink_ = findSink(window_->contentItem());
  return sink_;
}

void KeyInput::giveKeysToSession() {
  if (QQuickItem* s = sink()) s->forceActiveFocus(Qt::OtherFocusReason);
}

// Decides in a fixed order: Tab first, then the keys a focused control handles itself, then the
// store. Returning true stops the event; false lets Qt deliver it to the focused item.
bool KeyInput::keyPressed(const QKeyEvent& e) {
  QQuickItem* focus = window_->activeFocusItem();
  // A control that was hidden (its panel closed, its screen left) no longer takes keys.
  if (focus && focus != sink() && !focus->isVisible()) {
    giveKeysToSession();
    // Read again, because the keys now belong to the sink if one exists.
    focus = window_->activeFocusItem();
  }
  // True when no real control has the focus, so that keys are meant for the typing session.
  const bool onSession = !focus || focus == sink() || isBareScope(focus);
  const bool textEntry = isTextEntry(focus);
  const bool tab = e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab;
  // Tab with Alt or Meta skips this block and is routed like any other key.
  if (tab && !(e.modifiers() & (Qt::AltModifier | Qt::MetaModifier))) {
    // Shift+Tab can arrive as Backtab or as Tab with Shift; both go backwards.
    const bool forward = e.key() == Qt::Key_Tab && !(e.modifiers() & Qt::ShiftModifier);
    const bool ctrl = e.modifiers() & Qt::ControlModifier;
    // A field that types Tab itself (source code) keeps it; Ctrl+Tab still leaves it.
    if (!ctrl && focus && focus->property("takesTab").toBool()) return false;
    // The session takes Tab where it types; Ctrl+Tab moves the focus from it.
    if (!ctrl && onSession && !openTabFence(window_) && routeToStore(store_, keyPressOf(e, false))) return true;
    // The key counts as handled even if the focus found nowhere to go, so Qt's own Tab handling
    // does not run after it.
    moveFocus(window_, forward);
    return true;
  }
  if (!onSession && !textEntry && isControlKey(e)) {
    // Buttons of Qt's own dialogs answer Space only; Enter presses them as well.
    const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
    if (enter && focus->inherits("QQuickAbstractButton")) {
      // The button needs both events, since it clicks when Space is released. They are sent
      // straight to the item and so do not pass through this filter on the window again.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
      QCoreApplication::sendEvent(focus, &press);
      QCoreApplication::sendEvent(focus, &release);
      return true;
    }
    // The control gets the key from Qt as usual, and the store never sees it.
    return false;
  }
  const KeyPress press = keyPressOf(e, textEntry);
  // The steps of routeToStore() are written out here because the action itself is needed below to
  // decide about the focus.
  const KeyAction action = routeKey(press, keyContextOf(store_.state()));
  apply(store_, action, press.ch);
  // Typing on a focused control of the screen hands the keys back to the session.
  if (isTypingAction(action) && !onSession && !textEntry && !openTabFence(window_)) giveKeysToSession();
  return action != KeyAction::None;
}

// Handles a press outside the focused control, which would otherwise keep the keys. With the
// session already in charge there is nothing to give back.
void KeyInput::mousePressed(QPointF scenePoint) {
  QQuickItem* focus = window_->activeFocusItem();
  if (!focus || focus == sink() || isBareScope(focus)) return;
  // A press inside the control leaves its focus alone, and while a dialog is open the focus must
  // not leave for the session behind it.
  if (focus->contains(focus->mapFromScene(scenePoint)) || openTabFence(window_)) return;
  // After the press has been delivered: whatever took the focus keeps it.
  QPointer<QQuickItem> was(focus);
  // The filter runs before the window delivers the press, so the check is queued. The QPointer
  // turns null if the control is destroyed in the meantime, and then nothing happens.
  QMetaObject::invokeMethod(
      this, [this, was] { if (was && window_->activeFocusItem() == was) giveKeysToSession(); }, Qt::QueuedConnection);
}

void KeyInput::focusChanged() {
  QQuickItem* focus = window_->activeFocusItem();
  if (focus && isBareScope(focus))
    QMetaObject::invokeMethod(this, [this] {
      // Checked again when the queued call runs: a scope may hold the focus only for a moment
      // before one of its controls takes it, and that control must keep it.
      if (QQuickItem* now = window_->activeFocusItem(); now && isBareScope(now)) giveKeysToSession();
    }, Qt::QueuedConnection);
  else if (focus && focus != sink())
    revealItem(focus);
}

InputSink::InputSink(QQuickItem* parent) : QQuickItem(parent) {
  // Needed for input methods to send their text here while the sink has the focus. It is no Tab
  // stop, so moveFocus() passes over it.
  setFlag(ItemAcceptsInputMethod, true);
  setActiveFocusOnTab(false);
}

QVariant InputSink::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    case Qt::ImCursorRectangle: return QRectF(0, 0, 1, height());
    // The sink holds no text of its own, so input methods are told of an empty text with cursor
    // and anchor at 0.
    case Qt::ImSurroundingText: return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    default: return QQuickItem::inputMethodQuery(query);
  }
}

void InputSink::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed text is typed; a composition still in progress is ignored. The text is routed
  // as outside a text entry, since it was sent to the sink and not to a field.
  if (StoreFacade* store = facadesOf(this).store; store && !event->commitString().isEmpty())
    routeCommittedText(store->core(), event->commitString(), false);
  event->accept();
}

}  // namespace quillow
