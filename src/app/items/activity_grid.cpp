// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/activity_grid.hpp"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"
#include "facades/style_facade.hpp"
#include "motion/spring.hpp"

namespace quillow {

namespace {

// `share` of `over` laid on `base`.
QColor mixed(const QColor& base, const QColor& over, qreal share) {
  return QColor::fromRgbF(float(base.redF() + (over.redF() - base.redF()) * share),
                          float(base.greenF() + (over.greenF() - base.greenF()) * share),
                          float(base.blueF() + (over.blueF() - base.blueF()) * share));
}

// The pen is centred on the edge of `r`, so half of `width` falls on each side. The painter keeps
// this pen and the empty brush, which is why drawCell sets both again for each square.
void strokeRounded(QPainter* p, const QRectF& r, qreal radius, const QColor& color, qreal width) {
  p->setBrush(Qt::NoBrush);
  p->setPen(QPen(color, width));
  p->drawRoundedRect(r, radius, radius);
}

}  // namespace

ActivityGrid::ActivityGrid(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setAcceptHoverEvents(true);
  setAcceptedMouseButtons(Qt::LeftButton);
  // With the constants this is 8 + 53 × 16 - 3 = 853 wide; the height is 8 + 7 × 16 - 3 + 12 =
  // 129, the 12 being the room for the entrance.
  setImplicitWidth(2 * kInset + kColumns * kStep - kGap);
  setImplicitHeight(2 * kInset + kRows * kStep - kGap + kEnterDrop);
  for (QVariantAnimation* a : {&grow_, &shrink_}) {
    a->setStartValue(0.0);
    a->setEndValue(1.0);
    // Stands only until classBegin finds a motion facade and takes its speed.
    a->setDuration(180);
    a->setEasingCurve(MotionFacade::easeOut());
    connect(a, &QVariantAnimation::valueChanged, this, [this] { update(); });
  }
}

void ActivityGrid::classBegin() {
  QQuickPaintedItem::classBegin();
  style_ = facadesOf(this).style;
  // style_ may stay null, in which case paint draws nothing.
  if (style_) connect(style_, &StyleFacade::themeChanged, this, [this] { update(); });
  MotionFacade* motion = facadesOf(this).motion;
  if (!motion) return;
  auto takeDuration = [this, motion] {
    grow_.setDuration(motion->speed());
    shrink_.setDuration(motion->speed());
  };
  takeDuration();
  connect(motion, &MotionFacade::changed, this, takeDuration);
}

void ActivityGrid::setLevels(const QList<int>& levels) {
  if (levels == levels_) return;
  levels_ = levels;
  // The new levels may leave the hovered cell without a square. With nothing hovered, hover(-1)
  // returns at once.
  if (levelAt(hovered_) < 0) hover(-1);
  emit levelsChanged();
  update();
}

void ActivityGrid::setTodayCell(int cell) {
  if (cell == today_) return;
  today_ = cell;
  emit marksChanged();
  update();
}

void ActivityGrid::setSelectedCell(int cell) {
  if (cell == selected_) return;
  selected_ = cell;
  emit marksChanged();
  update();
}

void ActivityGrid::setEnterMs(qreal ms) {
  // Limited before the comparison, so a clock that runs on past the end causes no more signals or
  // repaints.
  ms = std::min(ms, enterEndMs());
  if (ms == enterMs_) return;
  enterMs_ = ms;
  emit enterMsChanged();
  update();
}

QRectF ActivityGrid::cellRect(int cell) const {
  if (cell < 0 || cell >= kColumns * kRows) return {};
  // Cells run down each column: cell 15 is column 2, row 1, so its square starts at x 4 + 2 × 16 =
  // 36, y 4 + 16 = 20.
  return {kInset + (cell / kRows) * kStep, kInset + (cell % kRows) * kStep, kCell, kCell};
}

int ActivityGrid::cellAt(QPointF point) const {
  const qreal x = point.x() - kInset, y = point.y() - kInset;
  // Tested before the conversion to int, which rounds toward zero and would put a point just left
  // of or above the grid in column or row 0.
  if (x < 0 || y < 0) return -1;
  const int column = int(x / kStep), row = int(y / kStep);
  if (column >= kColumns || row >= kRows) return -1;
  const int cell = column * kRows + row;
  return levelAt(cell) >= 0 ? cell : -1;
}

void ActivityGrid::hover(int cell) {
  if (cell == hovered_) return;
  if (hovered_ >= 0) {
    // The square left behind shrinks from the size it had reached.
    shrinking_ = hovered_;
    shrink_.stop();
    // Reads grow_ before it is stopped below: leaving at half growth shrinks from 0.5, leaving a
    // square at full size from 1.
    shrink_.setStartValue(grow_.state() == QAbstractAnimation::Running ? grow_.currentValue() : 1.0);
    shrink_.setEndValue(0.0);
    shrink_.start();
  }
  hovered_ = cell;
  grow_.stop();
  if (cell >= 0) grow_.start();
  setCursor(QCursor(cell >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor));
  emit hoveredCellChanged();
  update();
}

void ActivityGrid::hoverMoveEvent(QHoverEvent* event) { hover(cellAt(event->position())); }
void ActivityGrid::hoverLeaveEvent(QHoverEvent*) { hover(-1); }

void ActivityGrid::mousePressEvent(QMouseEvent* event) {
  pressed_ = cellAt(event->position());
  // A press off the squares is ignored, so it stays available to items underneath.
  event->setAccepted(pressed_ >= 0);
}

void ActivityGrid::mouseReleaseEvent(QMouseEvent* event) {
  const int cell = cellAt(event->position());
  // A click needs press and release on the same cell; dragging to another one cancels it.
  if (cell >= 0 && cell == pressed_) emit cellClicked(cell);
  pressed_ = -1;
}

QColor ActivityGrid::levelColor(int level) const {
  static constexpr qreal kShares[] = {0, 0.28, 0.52, 0.76, 1};
  // The clamp keeps the index inside the five shares: level 2 mixes in 52 % of the primary colour,
  // and a level above 4 counts as 4.
  return mixed(style_->bgInput(), style_->primary(), kShares[std::clamp(level, 0, 4)]);
}

qreal ActivityGrid::enterEndMs() { return staggerEndMs(kColumns, kColumnDelayMs); }

void ActivityGrid::paint(QPainter* p) {
  ++paintCount_;
  // Anything but exactly 53 × 7 = 371 levels paints nothing, though the call is still counted.
  if (!style_ || levels_.size() != kColumns * kRows) return;
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);

  auto growthOf = [this](int cell) -> qreal {
    // A hovered cell whose animation is not running has finished growing, so it counts as full
    // size.
    if (cell == hovered_) return grow_.state() == QAbstractAnimation::Running ? grow_.currentValue().toReal() : 1.0;
    // shrinking_ keeps its cell after the animation ends, so the running state decides whether it
    // still has any growth.
    if (cell == shrinking_ && shrink_.state() == QAbstractAnimation::Running) return shrink_.currentValue().toReal();
    return 0;
  };
  auto drawCell = [&](int cell, qreal entrance) {
    const int level = levelAt(cell);
    // The entrance brings the scale from 0.98 to 1 and hovering multiplies it by up to 1.25: a 13
    // px square grows to 16.25, or 1.625 px on each side.
    const qreal scale = (0.98 + 0.02 * entrance) * (1 + 0.25 * growthOf(cell));
    const QRectF rest = cellRect(cell).translated(0, (1 - entrance) * kEnterDrop);
    const qreal size = kCell * scale;
    const QRectF r(rest.center().x() - size / 2, rest.center().y() - size / 2, size, size);
    const qreal radius = kRadius * scale;
    // Only the opacity is clamped; scale and offset use the entrance value as it comes.
    p->setOpacity(std::clamp(entrance, 0.0, 1.0));
    p->setPen(Qt::NoPen);
    p->setBrush(levelColor(level));
    p->drawRoundedRect(r, radius, radius);
    // Today's ring lies inside the edge, the selected ring outside it, so both show on one day.
    if (cell == today_) strokeRounded(p, r.adjusted(0.75, 0.75, -0.75, -0.75), radius - 0.75, style_->text(), 1.5);
    // Pushed out by 1 with a 2 px pen, this ring covers 0 to 2 px outside the edge, while today's
    // covers 0 to 1.5 px inside it.
    if (cell == selected_) strokeRounded(p, r.adjusted(-1, -1, 1, 1), radius + 1, style_->accent2(), 2);
  };

  // Decides which of the two passes below draws a cell, so that no square is painted twice. At
  // zero growth it stays in the first pass.
  auto raised = [&](int cell) { return cell >= 0 && (cell == hovered_ || cell == shrinking_) && growthOf(cell) > 0; };
  for (int column = 0; column < kColumns; ++column) {
    const qreal entrance = staggeredEntrance(enterMs_, column, kColumnDelayMs);
    if (entrance <= 0) break;  // later columns have not started either
    for (int row = 0; row < kRows; ++row) {
      const int cell = column * kRows + row;
      if (levelAt(cell) >= 0 && !raised(cell)) drawCell(cell, entrance);
    }
  }
  // A square that is grown or shrinking lies over its neighbours, the hovered one on top.
  for (int cell : {shrinking_ == hovered_ ? -1 : shrinking_, hovered_}) {
    // Also turns away -1, which stands for no cell and for a shrinking cell that is hovered again
    // and would otherwise be drawn twice.
    if (!raised(cell) || levelAt(cell) < 0) continue;
    const qreal entrance = staggeredEntrance(enterMs_, cell / kRows, kColumnDelayMs);
    if (entrance > 0) drawCell(cell, entrance);
  }
}

}  // namespace quillow
