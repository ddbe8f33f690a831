// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/worker_painted_item.hpp"

#include <QPainter>
#include <QQuickWindow>

namespace quillow {

// Has a worker paint the picture on each size change or subclass request and keeps the last one
// delivered, so paint() only draws a finished image over the item's bounds.
WorkerPaintedItem::WorkerPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::Image);
  setEnabled(false);
}

void WorkerPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) repaint();
}

void WorkerPaintedItem::repaint() {
  const QSizeF size(width(), height());
  // Without an area nothing is requested: the old image stays and painted keeps its value.
  if (size.isEmpty()) return;
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  setPending(true);
  // drawing() is called here, before the worker starts, so its function can carry copies of the
  // inputs.
  render_.request(
      size, dpr, [size, draw = drawing()](QPainter& p) { draw(p, size); }, this,
      [this](QImage image) {
        image_ = std::move(image);
        setPending(false);  // only the newest request's image arrives
        update();
      });
}

void WorkerPaintedItem::setPending(bool pending) {
  if (pending_ == pending) return;
  pending_ = pending;
  emit paintedChanged();
}

void WorkerPaintedItem::paint(QPainter* p) {
  if (!image_.isNull()) p->drawImage(QRectF(0, 0, width(), height()), image_);
}

}  // namespace quillow
