// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/shadow_layer.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "effects/backdrop_blur.hpp"
#include "effects/image_node.hpp"

namespace quillow {

ShadowLayer::ShadowLayer(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
  setEnabled(false);
}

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

void ShadowLayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) repaint();
}

void ShadowLayer::repaint() {
  const QSizeF size(width(), height());
  const qreal reach = this->reach();
  if (shade_.none() || size.width() <= 2 * reach || size.height() <= 2 * reach) {
    render_.cancel();
    if (!image_.isNull()) {
      image_ = QImage();
      imageChanged_ = true;
      update();
    }
    return;
  }
  // A wide blur keeps no detail finer than a few pixels: painted at up to a quarter of the size
  // (in pixels of its own, scaled here, not through a device pixel ratio below 1).
  const qreal coarse = std::clamp(std::floor(shade_.blur / 6.0), 1.0, 4.0);
  const qreal scale = (window() ? window()->effectiveDevicePixelRatio() : 1.0) / coarse;
  render_.request(
      size * scale, 1.0,
      [size, reach, radius = radius_, shade = shade_, scale](QPainter& p) {
        p.scale(scale, scale);
        const QRectF surface(reach, reach, size.width() - 2 * reach, size.height() - 2 * reach);
        QImage shape((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        shape.fill(Qt::transparent);
        {
          QPainter s(&shape);
          s.setRenderHint(QPainter::Antialiasing);
          s.scale(scale, scale);
          const qreal grow = shade.spread;
          const qreal corner = std::max<qreal>(0, radius + grow);
          s.setPen(Qt::NoPen);
          s.setBrush(shade.color);
          s.drawRoundedRect(surface.translated(0, shade.dy).adjusted(-grow, -grow, grow, grow), corner, corner);
        }
        p.drawImage(QRectF(QPointF(0, 0), size), gaussianBlurred(shape, shade.blur / 2.0 * scale));
        // Nothing under the surface itself.
        QPainterPath inside;
        inside.addRoundedRect(surface, radius, radius);
        p.setRenderHint(QPainter::Antialiasing);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(inside, Qt::black);
      },
      this,
      [this](QImage image) {
        image_ = std::move(image);
        imageChanged_ = true;
        update();
      });
}

QSGNode* ShadowLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  return updateImageNode(this, old, image_, imageChanged_);
}

}  // namespace quillow
