// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays its visible children out in centred rows that wrap at `maxWidth`; a child with a true
// `separator` property is kept only between two pieces of one row (its `dropped` property is set
// where it would stand at a row's start or end).
#include <QQuickItem>

namespace quillow {

class CentredRowsLayout : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged)
  // Between the pieces of a row and between rows.
  Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  Q_PROPERTY(int rows READ rows NOTIFY rowsChanged)

 public:
  explicit CentredRowsLayout(QQuickItem* parent = nullptr);
  qreal maxWidth() const { return maxWidth_; }
  void setMaxWidth(qreal w);
  qreal spacing() const { return spacing_; }
  void setSpacing(qreal s);
  int rows() const { return rows_; }

 signals:
  void maxWidthChanged();
  void spacingChanged();
  void rowsChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  void updatePolish() override;
  void componentComplete() override;

 private:
  qreal maxWidth_ = 1e9;
  qreal spacing_ = 0;
  int rows_ = 0;
};

}  // namespace quillow
