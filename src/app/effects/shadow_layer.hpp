#pragma once
// The soft shadow or glow around a rounded surface, blurred on a worker once per size, radius or
// shade change and shown as one image: nothing is drawn per frame beyond that image. It lies
// outside the surface only (what the surface covers is left clear), so translucent surfaces do
// not darken.
#include "effects/worker_painted_item.hpp"
#include "facades/style_facade.hpp"

namespace quillow {

class ShadowLayer : public WorkerPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The surface's corner radius.
  Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY changed)
  Q_PROPERTY(quillow::SurfaceShade shade MEMBER shade_ WRITE setShade NOTIFY changed)
  // How far the shadow reaches beyond the surface on every side: the item covers the surface
  // grown by this much.
  Q_PROPERTY(qreal reach READ reach NOTIFY changed)

 public:
  using WorkerPaintedItem::WorkerPaintedItem;
  void setRadius(qreal radius);
  void setShade(const SurfaceShade& shade);
  qreal reach() const;

 signals:
  void changed();

 protected:
  std::function<void(QPainter&, QSizeF)> drawing() const override;

 private:
  qreal radius_ = 0;
  SurfaceShade shade_;
};

}  // namespace quillow
