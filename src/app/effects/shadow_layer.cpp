#include "effects/shadow_layer.hpp"

#include <QPainter>

namespace quillow {

void ShadowLayer::setRadius(qreal radius) {
  if (radius == radius_) return;
  radius_ = radius;
  repaint();
  emit changed();
}

void ShadowLayer::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  repaint();
  emit changed();
}

// Layer i is the panel, moved down by the drop, grown by i steps on every side with its corners
// grown as much; the panel sits `spread` px inside the item's sides and top, `spread` + `drop`
// inside its bottom.
std::function<void(QPainter&, QSizeF)> ShadowLayer::drawing() const {
  return [radius = radius_, spread = qreal(spread_), drop = qreal(drop_), steps = steps_,
          color = color_](QPainter& p, QSizeF size) {
    const QRectF dropped(spread, spread + drop, size.width() - 2 * spread, size.height() - 2 * spread - drop);
    const qreal step = spread / steps;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    for (int i = 1; i <= steps; ++i) {
      const qreal grow = i * step;
      p.drawRoundedRect(dropped.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
    }
  };
}

}  // namespace quillow
