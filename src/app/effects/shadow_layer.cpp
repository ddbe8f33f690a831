#include "effects/shadow_layer.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "effects/backdrop_blur.hpp"

namespace quillow {

void ShadowLayer::setRadius(qreal radius) {
  if (radius == radius_) return;
  radius_ = radius;
  repaint();
  emit changed();
}

void ShadowLayer::setShade(const SurfaceShade& shade) {
  if (shade == shade_) return;
  shade_ = shade;
  repaint();
  emit changed();
}

// A blur of b px is a Gaussian with a deviation of b / 2, which has faded out by three deviations.
qreal ShadowLayer::reach() const {
  if (shade_.none()) return 0;
  return std::ceil(shade_.blur * 1.5) + std::max(0, shade_.spread) + std::abs(shade_.dy);
}

std::function<void(QPainter&, QSizeF)> ShadowLayer::drawing() const {
  return [radius = radius_, shade = shade_, reach = reach()](QPainter& p, QSizeF size) {
    if (shade.none()) return;
    const QRectF surface(reach, reach, size.width() - 2 * reach, size.height() - 2 * reach);
    if (surface.isEmpty()) return;
    const qreal dpr = p.device()->devicePixelRatioF();
    QImage shape((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
      QPainter s(&shape);
      s.setRenderHint(QPainter::Antialiasing);
      s.scale(dpr, dpr);
      const qreal grow = shade.spread;
      const QRectF cast = surface.translated(0, shade.dy).adjusted(-grow, -grow, grow, grow);
      const qreal corner = std::max<qreal>(0, radius + grow);
      s.setPen(Qt::NoPen);
      s.setBrush(shade.color);
      s.drawRoundedRect(cast, corner, corner);
    }
    p.drawImage(QRectF(QPointF(0, 0), size), gaussianBlurred(shape, shade.blur / 2.0 * dpr));
    // Nothing under the surface itself.
    QPainterPath inside;
    inside.addRoundedRect(surface, radius, radius);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillPath(inside, Qt::black);
  };
}

}  // namespace quillow
