// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Roving focus: the items of one container (a row, a column or a grid) are one Tab stop, and
// the arrow keys move the focus between them.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace quillow {

// Where an arrow key leads from item `index` among items at `boxes` (in reading order), laid
// out as one row (`columns` 0), one column (1) or a grid (more): Left and Right step in reading
// order, Up and Down in a grid go to the row above or below, to the item nearest across; Home
// and End lead to the ends. -1 when the key does not move.
int rovingStep(const QList<QRectF>& boxes, int index, int columns, int key);

class RovingFocus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* container READ container WRITE setContainer NOTIFY containerChanged)
  // 0: one row, 1: one column, more: a grid.
  Q_PROPERTY(int columns MEMBER columns_ NOTIFY columnsChanged)
  // The item Tab reaches: the last one focused, or the one the view names (the chosen one).
  Q_PROPERTY(int tabStop READ tabStop WRITE setTabStop NOTIFY tabStopChanged)
 public:
  using QObject::QObject;
  QQuickItem* container() const { return container_; }
  void setContainer(QQuickItem* container);
  int tabStop() const { return tabStop_; }
  void setTabStop(int index);
  // Focuses the item at `index` as the keyboard would.
  Q_INVOKABLE void focusAt(int index);

 signals:
  void containerChanged();
  void columnsChanged();
  void tabStopChanged();
  // Page Up (-1) or Page Down (+1) on an item.
  void paged(int direction);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QQuickItem*> items() const;
  int indexOfFocus() const;
  void markTabStop();
  QPointer<QQuickItem> container_;
  int columns_ = 0;
  int tabStop_ = 0;
};

}  // namespace quillow
