// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two soft elliptical glows, painted on a worker once per size or colour change; the view moves
// the whole layer for the drift.
#include <QColor>

#include "effects/worker_painted_item.hpp"

namespace quillow {

class GlowLayer : public WorkerPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor first MEMBER first_ WRITE setFirst NOTIFY changed)
  Q_PROPERTY(QColor second MEMBER second_ WRITE setSecond NOTIFY changed)

 public:
  using WorkerPaintedItem::WorkerPaintedItem;
  void setFirst(const QColor& c);
  void setSecond(const QColor& c);

 signals:
  void changed();

 protected:
  std::function<void(QPainter&, QSizeF)> drawing() const override;

 private:
  QColor first_, second_;
};

}  // namespace quillow
