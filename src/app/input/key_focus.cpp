// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/key_focus.hpp"

#include <QFocusEvent>
#include <QKeyEvent>

namespace quillow {

// Reasons not listed show the ring, among them Tab, shortcuts and focus set by code with
// Qt::OtherFocusReason.
bool showsRing(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
      return false;
    default:
      return true;
  }
}

void KeyFocus::setTarget(QQuickItem* target) {
  if (target == target_) return;
  if (target_) {
    target_->removeEventFilter(this);
    // Drops every connection from the old target to this object, so its later focus changes cannot
    // alter the ring of the new one.
    disconnect(target_, nullptr, this, nullptr);
  }
  target_ = target;
  if (target_) {
    target_->installEventFilter(this);
    connect(target_, &QQuickItem::activeFocusChanged, this, [this](bool active) {
      setShown(active && keyboardReason_);
    });
  }
  // The ring starts hidden even if the new target already has the focus; the next focus event or
  // activating key brings it up.
  setShown(false);
  emit targetChanged();
}

void KeyFocus::setShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  emit shownChanged();
}

// Returns true only for a key press that activates the target. Focus events are just observed and
// go on to the item.
bool KeyFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched != target_) return false;
  switch (event->type()) {
    case QEvent::FocusIn: {
      // Coming back to the window keeps what the last real focus change showed.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A control focused by mouse therefore still has no ring after switching to another window
      // and back.
      if (reason != Qt::ActiveWindowFocusReason) keyboardReason_ = showsRing(reason);
      setShown(target_->hasActiveFocus() && keyboardReason_);
      break;
    }
    case QEvent::FocusOut:
      setShown(false);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Shift is not counted as a modifier here, so Shift+Enter activates too.
      const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
      const bool press = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
      if (activates_ && plain && press && target_->isEnabled()) {
        // A press on the keyboard shows the ring even when the mouse gave the focus.
        keyboardReason_ = true;
        setShown(target_->hasActiveFocus());
        // A held key activates once; its repeats are still consumed, so the target does not act on
        // them itself.
        if (!key->isAutoRepeat()) emit activated();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace quillow
