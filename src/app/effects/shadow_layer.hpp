#pragma once
// A soft drop shadow under a rounded panel, painted on a worker once per size, radius or colour
// change and shown as one image (five stacked translucent layers drawn per frame cost five
// blends of the panel's whole area).
#include <QColor>

#include "effects/worker_painted_item.hpp"

namespace quillow {

class ShadowLayer : public WorkerPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The panel's corner radius; the shadow spreads `spread` px around the panel in five layers
  // and falls `drop` px below it. The item covers the panel grown by `spread` on every side and
  // by `spread` + `drop` below.
  Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY changed)
  Q_PROPERTY(int spread MEMBER spread_ CONSTANT)
  Q_PROPERTY(int drop MEMBER drop_ CONSTANT)
  Q_PROPERTY(QColor color MEMBER color_ WRITE setColor NOTIFY changed)

 public:
  using WorkerPaintedItem::WorkerPaintedItem;
  void setRadius(qreal radius);
  void setColor(const QColor& color);

 signals:
  void changed();

 protected:
  std::function<void(QPainter&, QSizeF)> drawing() const override;

 private:
  qreal radius_ = 0;
  int spread_ = 25;
  int drop_ = 10;
  int steps_ = 5;
  QColor color_ = QColor(0, 0, 0, 10);
};

}  // namespace quillow
