// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the keyboard focus through a window: Tab order with open dialogs as fences, and
// scrolling what gets the focus into view.
class QQuickItem;
class QQuickWindow;

namespace quillow {

// The open dialog that keeps Tab inside it (an item whose `tabFence` property is true), if any.
QQuickItem* openTabFence(QQuickWindow* window);
// Moves the focus to the next (or previous) Tab stop, inside the open dialog when there is one;
// returns whether it moved.
bool moveFocus(QQuickWindow* window, bool forward);
// Scrolls every flickable around `item` so that the item lies inside its view.
void revealItem(QQuickItem* item);

}  // namespace quillow
