#include "effects/shadow_layer.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace quillow {

ShadowLayer::ShadowLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::Image);
  setEnabled(false);
}

void ShadowLayer::setRadius(qreal radius) {
  if (radius == radius_) return;
  radius_ = radius;
  render();
  emit changed();
}

void ShadowLayer::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  render();
  emit changed();
}

void ShadowLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) render();
}

void ShadowLayer::render() {
  const QSizeF size(width(), height());
  if (size.isEmpty()) return;
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const qreal radius = radius_, step = qreal(spread_) / steps_;
  const int steps = steps_;
  const QColor color = color_;
  // Layer i is the panel, moved down by the drop, grown by i steps on every side with its corners
  // grown as much; the panel sits `spread` px inside the item's sides and top, `spread` + `drop`
  // inside its bottom.
  const QRectF dropped(spread_, spread_ + drop_, size.width() - 2 * spread_, size.height() - 2 * spread_ - drop_);
  render_.request(
      size, dpr,
      [dropped, radius, step, steps, color](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (int i = 1; i <= steps; ++i) {
          const qreal grow = i * step;
          p.drawRoundedRect(dropped.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
        }
      },
      this, [this](QImage image) {
        image_ = std::move(image);
        update();
      });
}

void ShadowLayer::paint(QPainter* p) {
  if (!image_.isNull()) p->drawImage(QRectF(0, 0, width(), height()), image_);
}

}  // namespace quillow
