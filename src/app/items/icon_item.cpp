// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/icon_item.hpp"

#include <QPainter>
#include <QPainterPath>

#include "view/icons.hpp"

namespace quillow {

// Paints a named icon from a list of path operations laid out on a 24-unit grid. setName() looks
// the shape up once and keeps the pointer, and paint() rebuilds the path from it, scaled to the
// item and drawn in the current colour. Size changes also set the implicit size.
IconItem::IconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setImplicitSize(size_, size_);
}

void IconItem::setName(const QString& name) {
  if (name == name_) return;
  name_ = name;
  shape_ = iconShape(name.toStdString());
  emit nameChanged();
  update();
}

void IconItem::setSize(int size) {
  if (size == size_) return;
  size_ = size;
  setImplicitSize(size, size);
  emit sizeChanged();
  update();
}

void IconItem::setColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
  update();
}

void IconItem::paint(QPainter* p) {
  // No name set yet, or no shape found for it: the item stays blank.
  if (!shape_) return;
  QPainterPath path;
  for (const PathOp& op : shape_->ops) {
    switch (op.kind) {
      case PathOpKind::Move: path.moveTo(op.x, op.y); break;
      case PathOpKind::Line: path.lineTo(op.x, op.y); break;
      case PathOpKind::Arc:
        // arcTo() wants the ellipse's bounding box, so centre and radii are converted: centre 12,
        // radius 9 gives a box from 3, 18 wide. Angles are in degrees, counter-clockwise when
        // positive.
        path.arcTo(QRectF(op.cx - op.rx, op.cy - op.ry, 2 * op.rx, 2 * op.ry), op.startDeg, op.sweepDeg);
        break;
      case PathOpKind::Close: path.closeSubpath(); break;
    }
  }
  p->setRenderHint(QPainter::Antialiasing, true);
  // The shorter side decides, so the icon keeps its proportions. At 16 by 16 the scale is 0.667,
  // and the 2-unit pen comes out 1.33 wide.
  const qreal scale = qMin(width(), height()) / 24.0;
  p->scale(scale, scale);
  if (shape_->filled) {
    p->fillPath(path, color_);
  } else {
    p->strokePath(path, QPen(color_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
}

}  // namespace quillow
