// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year of activity as 53 week columns of 7 squares (13 px, 3 px apart, Sunday at the top),
// each coloured by its day's activity level; future days are left empty and cannot be chosen.
// Painted in one item: today's ring, the selected ring, the hovered square growing to 125 % and
// the columns coming in one after another. The tooltip is an item over it.
#include <QQuickPaintedItem>
#include <QVariantAnimation>

namespace quillow {

class StyleFacade;

class ActivityGrid : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // Per cell (column × 7 + row): the level 0 to 4, or -1 for a future day.
  Q_PROPERTY(QList<int> levels READ levels WRITE setLevels NOTIFY levelsChanged)
  Q_PROPERTY(int todayCell READ todayCell WRITE setTodayCell NOTIFY marksChanged)
  Q_PROPERTY(int selectedCell READ selectedCell WRITE setSelectedCell NOTIFY marksChanged)
  Q_PROPERTY(int hoveredCell READ hoveredCell NOTIFY hoveredCellChanged)
  // How long the entrance of the columns (kColumnDelayMs apart) has run, in ms; they are all at
  // rest from `enterEndMs` on (where it stands by default).
  Q_PROPERTY(qreal enterMs READ enterMs WRITE setEnterMs NOTIFY enterMsChanged)
  Q_PROPERTY(qreal enterEndMs READ enterEndMs CONSTANT)
  Q_PROPERTY(int columns READ columns CONSTANT)
  Q_PROPERTY(qreal columnGapMs READ columnGapMs CONSTANT)
  // The room below the squares where the columns rise from.
  Q_PROPERTY(qreal enterDrop READ enterDrop CONSTANT)
  // Where column c begins: inset + c × step (the same for rows).
  Q_PROPERTY(qreal inset READ inset CONSTANT)
  Q_PROPERTY(qreal step READ step CONSTANT)

 public:
  static constexpr int kColumns = 53, kRows = 7;
  static constexpr qreal kCell = 13, kGap = 3, kStep = kCell + kGap, kRadius = 3;
  static constexpr qreal kInset = 4;    // room for a grown square and the rings
  static constexpr qreal kEnterDrop = 12;  // columns rise from this far below
  static constexpr qreal kColumnDelayMs = 12;

  explicit ActivityGrid(QQuickItem* parent = nullptr);
  void classBegin() override;
  void paint(QPainter* painter) override;

  QList<int> levels() const { return levels_; }
  void setLevels(const QList<int>& levels);
  int todayCell() const { return today_; }
  void setTodayCell(int cell);
  int selectedCell() const { return selected_; }
  void setSelectedCell(int cell);
  int hoveredCell() const { return hovered_; }
  qreal enterMs() const { return enterMs_; }
  void setEnterMs(qreal ms);
  static qreal enterEndMs();
  static int columns() { return kColumns; }
  static qreal columnGapMs() { return kColumnDelayMs; }
  static qreal enterDrop() { return kEnterDrop; }
  static qreal inset() { return kInset; }
  static qreal step() { return kStep; }

  // The square of a cell at rest.
  Q_INVOKABLE QRectF cellRect(int cell) const;
  // The cell that can be chosen at a point (its square and the gap after it), or -1.
  Q_INVOKABLE int cellAt(QPointF point) const;
  // Points the grid at `cell` as the pointer does (-1: nowhere).
  void hover(int cell);

  int paintCount() const { return paintCount_; }

 signals:
  void levelsChanged();
  void marksChanged();
  void hoveredCellChanged();
  void enterMsChanged();
  void cellClicked(int cell);

 protected:
  void hoverMoveEvent(QHoverEvent* event) override;
  void hoverLeaveEvent(QHoverEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int levelAt(int cell) const { return cell >= 0 && cell < levels_.size() ? levels_[cell] : -1; }
  QColor levelColor(int level) const;

  StyleFacade* style_ = nullptr;
  QList<int> levels_;
  int today_ = -1, selected_ = -1, hovered_ = -1;
  int pressed_ = -1;
  qreal enterMs_ = enterEndMs();
  // The hovered square grows; the one left behind shrinks back.
  int shrinking_ = -1;
  QVariantAnimation grow_, shrink_;
  int paintCount_ = 0;
};

}  // namespace quillow
