// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/focus_moves.hpp"

#include <QQuickItem>
#include <QQuickWindow>

namespace quillow {

namespace {

// Searches depth first. A hidden item ends its whole branch, so a closed dialog is not found, and
// an item that is a fence itself wins over any fence nested in it.
QQuickItem* findFence(QQuickItem* item) {
  if (!item->isVisible()) return nullptr;
  if (item->property("tabFence").toBool()) return item;
  const QList<QQuickItem*> children = item->childItems();
  // The topmost dialog wins: search from the last child.
  for (auto i = children.rbegin(); i != children.rend(); ++i)
    if (QQuickItem* found = findFence(*i)) return found;
  return nullptr;
}

bool isFlickable(const QQuickItem* item) { return item->inherits("QQuickFlickable"); }

}  // namespace

QQuickItem* openTabFence(QQuickWindow* window) { return findFence(window->contentItem()); }

bool moveFocus(QQuickWindow* window, bool forward) {
  QQuickItem* fence = openTabFence(window);
  QQuickItem* start = window->activeFocusItem();
  // With a dialog open, focus that is outside it, or on the dialog item itself, starts the search
  // from the dialog, since isAncestorOf() does not count an item as its own ancestor.
  if (!start || (fence && !fence->isAncestorOf(start))) start = fence ? fence : window->contentItem();
  QQuickItem* next = start;
  // The chain wraps around the whole window; stop after one round.
  for (int steps = 0; steps < 100000; ++steps) {
    next = next->nextItemInFocusChain(forward);
    if (!next || next == start) return false;
    if (!next->activeFocusOnTab() || !next->isVisible() || !next->isEnabled()) continue;
    if (fence && !fence->isAncestorOf(next)) continue;
    // The reason matters: showsRing() accepts both Tab reasons, so a KeyFocus on the new item
    // shows its ring.
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

void revealItem(QQuickItem* item) {
  // Works from the innermost flickable outwards. The item's box is mapped anew for each one, so an
  // outer view already sees where the inner one has scrolled to.
  for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
    if (!isFlickable(view)) continue;
    QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
    if (!content) continue;
    const QRectF box = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    const qreal margin = 8;
    const qreal minY = view->property("originY").toReal();
    // Content shorter than the view leaves maxY equal to minY, so it cannot be scrolled away.
    const qreal maxY = minY + qMax<qreal>(0, view->property("contentHeight").toReal() - view->height());
    qreal y = view->property("contentY").toReal();
    // For example, in a 400 pixel view at 0, an item from 700 to 740 needs 740 + 8 - 400 = 348. An
    // item whose top is above the view is aligned by its top.
    if (box.top() - margin < y) y = box.top() - margin;
    else if (box.bottom() + margin > y + view->height()) y = box.bottom() + margin - view->height();
    y = qBound<qreal>(minY, y, maxY);
    if (y != view->property("contentY").toReal()) view->setProperty("contentY", y);
  }
}

}  // namespace quillow
