// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/roving_focus.hpp"

#include <QKeyEvent>

namespace quillow {

int rovingStep(int index, int count, int columns, int key) {
  if (count <= 0 || index < 0 || index >= count) return -1;
  const int across = columns == 1 ? 0 : 1;   // Left/Right step
  const int down = columns == 0 ? 0 : columns;  // Up/Down step
  int next = -1;
  switch (key) {
    case Qt::Key_Left: next = across ? index - 1 : -1; break;
    case Qt::Key_Right: next = across ? index + 1 : -1; break;
    case Qt::Key_Up: next = down ? index - down : -1; break;
    case Qt::Key_Down: next = down ? index + down : -1; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    default: return -1;
  }
  return next >= 0 && next < count ? next : -1;
}

void RovingFocus::setContainer(QQuickItem* container) {
  if (container == container_) return;
  if (container_) {
    container_->removeEventFilter(this);
    disconnect(container_, nullptr, this, nullptr);
  }
  container_ = container;
  if (container_) {
    container_->installEventFilter(this);
    connect(container_, &QQuickItem::childrenChanged, this, &RovingFocus::markTabStop);
  }
  markTabStop();
  emit containerChanged();
}

void RovingFocus::setTabStop(int index) {
  if (index == tabStop_) return;
  tabStop_ = index;
  markTabStop();
  emit tabStopChanged();
}

QList<QQuickItem*> RovingFocus::items() const {
  QList<QQuickItem*> found;
  if (!container_) return found;
  for (QQuickItem* child : container_->childItems())
    if (child->isVisible() && !child->inherits("QQuickRepeater") && !child->property("notRoving").toBool())
      found.append(child);
  return found;
}

int RovingFocus::indexOfFocus() const {
  const QList<QQuickItem*> list = items();
  for (int i = 0; i < list.size(); ++i)
    if (list[i]->hasActiveFocus()) return i;
  return -1;
}

void RovingFocus::markTabStop() {
  const QList<QQuickItem*> list = items();
  const int stop = qBound(0, tabStop_, int(list.size()) - 1);
  for (int i = 0; i < list.size(); ++i) list[i]->setActiveFocusOnTab(i == stop);
}

void RovingFocus::focusAt(int index) {
  const QList<QQuickItem*> list = items();
  if (index < 0 || index >= list.size()) return;
  setTabStop(index);
  list[index]->forceActiveFocus(Qt::TabFocusReason);
}

bool RovingFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int from = indexOfFocus();
    if (from < 0) return false;
    if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
      emit paged(key->key() == Qt::Key_PageUp ? -1 : 1);
      return true;
    }
    const int to = rovingStep(from, int(items().size()), columns_, key->key());
    if (to < 0) return false;
    focusAt(to);
    return true;
  }
  return false;
}

}  // namespace quillow
