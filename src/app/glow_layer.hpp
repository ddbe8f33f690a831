#pragma once
// Two soft elliptical glows, painted once per size or colour change; the view moves the
// whole layer for the drift.
#include <QColor>
#include <QQuickPaintedItem>

namespace quillow {

class GlowLayer : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor first MEMBER first_ WRITE setFirst NOTIFY changed)
  Q_PROPERTY(QColor second MEMBER second_ WRITE setSecond NOTIFY changed)

 public:
  explicit GlowLayer(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
  void setFirst(const QColor& c);
  void setSecond(const QColor& c);

 signals:
  void changed();

 private:
  QColor first_, second_;
};

}  // namespace quillow
