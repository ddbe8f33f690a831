// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/glow_layer.hpp"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace quillow {

namespace {

// A glow centred at (cx, cy) as fractions of the layer, fading to nothing by 70 % of the
// distance to the farthest corner, drawn as an ellipse of the layer's proportions.
void paintGlow(QPainter* p, const QSizeF& size, double cx, double cy, QColor color, double strength) {
  const double rx = 0.7 * std::hypot(std::max(cx, 1 - cx), std::max(cy, 1 - cy));
  p->save();
  p->scale(size.width(), size.height());
  QRadialGradient g(QPointF(cx, cy), rx);
  for (const auto& [at, share] : {std::pair{0.0, 1.0}, {0.35, 0.45}, {0.7, 0.1}, {1.0, 0.0}}) {
    color.setAlphaF(float(strength * share));
    g.setColorAt(at, color);
  }
  p->fillRect(QRectF(0, 0, 1, 1), g);
  p->restore();
}

}  // namespace

void GlowLayer::setFirst(const QColor& c) {
  if (c == first_) return;
  first_ = c;
  repaint();
  emit changed();
}

void GlowLayer::setSecond(const QColor& c) {
  if (c == second_) return;
  second_ = c;
  repaint();
  emit changed();
}

// A full-window gradient takes a software frame 15 ms or more, so it is painted on a worker;
// until it is in, the previous image is shown stretched (the glow has no edges to betray it).
std::function<void(QPainter&, QSizeF)> GlowLayer::drawing() const {
  return [first = first_, second = second_](QPainter& p, QSizeF size) {
    paintGlow(&p, size, 0.24, 0.18, first, 0.24);
    paintGlow(&p, size, 0.82, 0.08, second, 0.20);
  };
}

}  // namespace quillow
