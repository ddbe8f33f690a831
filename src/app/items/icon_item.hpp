// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the built-in icons, painted as a vector outline in a colour.
#include <QColor>
#include <QQuickPaintedItem>

namespace quillow {

// Declares the QML item Icon, whose name, size and colour are set independently and each announce
// their own change. Only the name affects which shape is drawn; the shape type is just
// forward-declared because the item holds no more than a pointer to it.
struct IconShape;

class IconItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Icon)

  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
  Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit IconItem(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  QString name() const { return name_; }
  void setName(const QString& name);
  int size() const { return size_; }
  void setSize(int size);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

 signals:
  void nameChanged();
  void sizeChanged();
  void colorChanged();

 private:
  QString name_;
  // Looked up by setName() and not owned: the item does not delete it. Null means nothing is
  // painted.
  const IconShape* shape_ = nullptr;
  int size_ = 16;
  QColor color_ = Qt::white;
};

}  // namespace quillow
