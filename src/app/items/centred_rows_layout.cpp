// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/centred_rows_layout.hpp"

#include <algorithm>
#include <vector>

#include "view/centred_rows.hpp"

namespace quillow {

// Places the visible children in centred rows during the polish step. Changes to the width limit,
// the spacing or a child's implicit size or visibility only request a polish, so several of them
// can share one updatePolish. That pass turns the children into pieces, lets centredRows choose
// rows and x positions, then works out the row heights and moves the children. The result is
// published as the implicit size and the row count.
CentredRowsLayout::CentredRowsLayout(QQuickItem* parent) : QQuickItem(parent) {}

void CentredRowsLayout::setMaxWidth(qreal w) {
  if (qFuzzyCompare(w, maxWidth_)) return;
  maxWidth_ = w;
  emit maxWidthChanged();
  polish();
}

void CentredRowsLayout::setSpacing(qreal s) {
  // qFuzzyCompare is relative and does not work against 0, the default spacing, so both sides are
  // shifted by 1.
  if (qFuzzyCompare(s + 1, spacing_ + 1)) return;
  spacing_ = s;
  emit spacingChanged();
  polish();
}

void CentredRowsLayout::componentComplete() {
  QQuickItem::componentComplete();
  polish();
}

void CentredRowsLayout::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemChildAddedChange) {
    QQuickItem* child = value.item;
    connect(child, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    polish();
  } else if (change == ItemChildRemovedChange) {
    // A child that moves elsewhere must no longer trigger this layout, and one that comes back
    // would otherwise be connected twice.
    disconnect(value.item, nullptr, this, nullptr);
    polish();
  }
}

void CentredRowsLayout::updatePolish() {
  std::vector<QQuickItem*> shown;
  std::vector<RowPiece> pieces;
  for (QQuickItem* child : childItems()) {
    if (!child->isVisible()) continue;
    shown.push_back(child);
    // `shown` and `pieces` grow together, so one index addresses the same child in both and in
    // `placed.places`.
    pieces.push_back({child->implicitWidth(), child->property("separator").toBool()});
  }
  const CentredRows placed = centredRows(pieces, maxWidth_, spacing_);
  std::vector<qreal> rowHeights(std::size_t(placed.rows), 0);
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (placed.places[i].shown && !pieces[i].separator)
      rowHeights[std::size_t(placed.places[i].row)] =
          std::max(rowHeights[std::size_t(placed.places[i].row)], shown[i]->implicitHeight());
  std::vector<qreal> rowTops(rowHeights.size(), 0);
  qreal height = 0;
  for (std::size_t r = 0; r < rowHeights.size(); ++r) {
    rowTops[r] = height;
    // Spacing goes between rows but not after the last: heights 20 and 30 with spacing 4 give tops
    // 0 and 24 and a total of 54.
    height += rowHeights[r] + (r + 1 < rowHeights.size() ? spacing_ : 0);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    QQuickItem* child = shown[i];
    const PiecePlace& place = placed.places[i];
    if (pieces[i].separator) child->setProperty("dropped", !place.shown);
    if (!place.shown) continue;
    const std::size_t row = std::size_t(place.row);
    // Centred vertically in its row: a child 10 high in a row 20 high sits 5 below the row's top.
    child->setPosition({place.x, rowTops[row] + (rowHeights[row] - child->implicitHeight()) / 2});
  }
  setImplicitSize(placed.width, height);
  // Announced last, when the children and the implicit size already match the new count.
  if (placed.rows != rows_) {
    rows_ = placed.rows;
    emit rowsChanged();
  }
}

}  // namespace quillow
