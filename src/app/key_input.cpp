/*
 * Offers each key press of the window to the store before the focused item gets it, and hands text
 * committed by an input method to the same store through an item that accepts such input. The
 * event filter tells the store whether a text field has the focus, and the store's answer decides
 * whether the press still travels on to that item.
 */
#include "key_input.hpp"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QQuickWindow>

#include "store_adapter.hpp"

namespace quillow {

bool isTextEntry(const QQuickItem* item) {
  return item && (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

KeyInput::KeyInput(QQuickWindow* window, StoreAdapter* store) : QObject(window), window_(window), store_(store) {
  window_->installEventFilter(this);
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::KeyPress)
    return store_->handleKey(*static_cast<QKeyEvent*>(event), isTextEntry(window_->activeFocusItem()));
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
    // The item keeps no text of its own, so the input method gets an empty context with cursor and
    // anchor both at 0.
    case Qt::ImSurroundingText: return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    default: return QQuickItem::inputMethodQuery(query);
  }
}

void InputSink::inputMethodEvent(QInputMethodEvent* event) {
  // While a character is still being composed the commit string is empty, so only finished text
  // reaches the store.
  if (auto* store = StoreAdapter::instance(); store && !event->commitString().isEmpty())
    store->handleCommittedText(event->commitString(), false);
  event->accept();
}

}  // namespace quillow
