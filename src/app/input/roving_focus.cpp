// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/roving_focus.hpp"

#include <QKeyEvent>

#include <cmath>

namespace quillow {

// Moves keyboard focus among the visible children of one container. The geometry is kept apart
// from the items: rovingStep sees only rectangles and an index, while RovingFocus collects the
// items, filters the container's key presses and applies the answer. A key press runs from
// eventFilter through indexOfFocus and rovingStep to focusAt, which stores the new tab stop.
// Indices count positions in the list from items(), so hiding a child shifts those after it.
int rovingStep(const QList<QRectF>& boxes, int index, int columns, int key) {
  const int count = int(boxes.size());
  if (index < 0 || index >= count) return -1;
  const bool across = columns != 1;
  const bool down = columns != 0;
  int next = -1;
  switch (key) {
    case Qt::Key_Left: next = across ? index - 1 : -1; break;
    case Qt::Key_Right: next = across ? index + 1 : -1; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      if (!down) return -1;
      if (columns == 1) {
        next = key == Qt::Key_Up ? index - 1 : index + 1;
        break;
      }
      // The nearest row above or below, then the item in it nearest across.
      const QPointF from = boxes[index].center();
      const bool up = key == Qt::Key_Up;
      qreal rowY = 0;
      bool haveRow = false;
      for (const QRectF& box : boxes) {
        const qreal dy = box.center().y() - from.y();
        // Half the current item's height separates its own row from others. From an item 20 high
        // centred at y 10, a box centred at 15 is still the same row, and one centred at 34 is
        // below.
        if ((up ? -dy : dy) <= boxes[index].height() / 2) continue;
        if (!haveRow || std::abs(dy) < std::abs(rowY - from.y())) rowY = box.center().y();
        haveRow = true;
      }
      if (!haveRow) return -1;
      qreal best = 0;
      for (int i = 0; i < count; ++i) {
        if (std::abs(boxes[i].center().y() - rowY) > boxes[i].height() / 2) continue;
        const qreal dx = std::abs(boxes[i].center().x() - from.x());
        // The strict comparison lets the earlier item win a tie: from x 50, with centres at 40 and
        // 60, the one at 40 is taken.
        if (next < 0 || dx < best) {
          next = i;
          best = dx;
        }
      }
      break;
    }
    default: return -1;
  }
  // Stepping past either end gives -1 instead of wrapping round.
  return next >= 0 && next < count ? next : -1;
}

void RovingFocus::setContainer(QQuickItem* container) {
  if (container == container_) return;
  if (container_) {
    container_->removeEventFilter(this);
    // Without this the old container's child changes would still call markTabStop.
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
  // Only the local value is limited: with 3 items a tabStop_ of 5 marks item 2, and the stored 5
  // counts again once enough items exist.
  const int stop = qBound(0, tabStop_, int(list.size()) - 1);
  // The focused item keeps its stop until the focus leaves it.
  for (int i = 0; i < list.size(); ++i)
    if (!list[i]->hasActiveFocus()) list[i]->setActiveFocusOnTab(i == stop);
}

void RovingFocus::focusAt(int index) {
  const QList<QQuickItem*> list = items();
  if (index < 0 || index >= list.size()) return;
  // Set here because markTabStop leaves the focused item's flag alone.
  list[index]->setActiveFocusOnTab(true);
  list[index]->forceActiveFocus(Qt::TabFocusReason);
  setTabStop(index);
  // setTabStop returns early when the index is unchanged, so the flags are brought up to date here
  // as well.
  markTabStop();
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
    const QList<QQuickItem*> list = items();
    QList<QRectF> boxes;
    // Boxes are taken in the container's coordinates, so items are compared on one common scale.
    for (QQuickItem* item : list) boxes.append(item->mapRectToItem(container_, QRectF(0, 0, item->width(), item->height())));
    const int to = rovingStep(boxes, from, columns_, key->key());
    // A key that leads nowhere, such as Left on the first item, is not consumed and goes on to the
    // container.
    if (to < 0) return false;
    focusAt(to);
    return true;
  }
  return false;
}

}  // namespace quillow
