// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_input.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "store/app_store.hpp"
#include "text/compose.hpp"

namespace quillow {

namespace {

// A code point that types something: not a control character.
char32_t printable(char32_t c) { return (c < 0x20 || c == 0x7F) ? 0 : c; }

// The single code point of a key's text, or 0 when it is empty, longer, or a control character.
char32_t singleCharacter(const QString& text) {
  const QList<uint> points = text.toUcs4();
  return points.size() == 1 ? printable(points.front()) : 0;
}

void apply(AppStore& store, KeyAction action, char32_t ch) {
  switch (action) {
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
      if (const char32_t mark = deadKeyMark(e.key()); mark && e.text().isEmpty()) {
        press.ch = mark;
        press.key = KeyPress::Key::Dead;
        break;
      }
      press.ch = singleCharacter(QString::fromStdU32String(toNfc(e.text().toStdU32String())));
      press.key = press.ch ? KeyPress::Key::Character : KeyPress::Key::Other;
      break;
  }
  return press;
}

bool routeToStore(AppStore& store, const KeyPress& press) {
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
    used = routeToStore(store, press) || used;
  }
  return used;
}

KeyInput::KeyInput(QQuickWindow* window, AppStore& store) : QObject(window), window_(window), store_(store) {
  window_->installEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::KeyPress)
    return routeToStore(store_, keyPressOf(*static_cast<QKeyEvent*>(event), isTextEntry(window_->activeFocusItem())));
  return QObject::eventFilter(watched, event);
}

InputSink::InputSink(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemAcceptsInputMethod, true);
  setActiveFocusOnTab(false);
}

QVariant InputSink::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    case Qt::ImCursorRectangle: return QRectF(0, 0, 1, height());
    case Qt::ImSurroundingText: return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    default: return QQuickItem::inputMethodQuery(query);
  }
}

void InputSink::inputMethodEvent(QInputMethodEvent* event) {
  if (StoreFacade* store = facadesOf(this).store; store && !event->commitString().isEmpty())
    routeCommittedText(store->core(), event->commitString(), false);
  event->accept();
}

}  // namespace quillow
