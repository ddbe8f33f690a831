// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The replayed text: each character marked with the last key typed for it up to `position`,
// a caret after the last replayed keystroke, and a scroll target that keeps it mid-height.
#include <QFont>
#include <QQuickPaintedItem>
#include <unordered_map>

#include "results/replay.hpp"
#include "items/char_advances.hpp"
#include "store/app_store.hpp"
#include "view/line_layout.hpp"

namespace quillow {

// Declares the item that replays a finished or running set of keystrokes over its target text. The
// text and keystrokes stay in the store; the item keeps only what it derives from them: marks,
// line layout, font metrics, caret and scroll target. QML drives it through position and contentY,
// and reads the rest back through properties grouped under layoutChanged and caretChanged.
class StoreFacade;
class StyleFacade;

class ReplayStage : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged)
  Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
  Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY layoutChanged)
  Q_PROPERTY(qreal viewportHeight READ viewportHeight NOTIFY layoutChanged)
  Q_PROPERTY(int fontPixelSize READ fontPixelSize NOTIFY layoutChanged)
  Q_PROPERTY(qreal caretX READ caretX NOTIFY caretChanged)
  Q_PROPERTY(qreal caretY READ caretY NOTIFY caretChanged)
  Q_PROPERTY(qreal caretHeight READ caretHeight NOTIFY caretChanged)
  Q_PROPERTY(bool caretVisible READ caretVisible NOTIFY caretChanged)
  Q_PROPERTY(qreal scrollTarget READ scrollTarget NOTIFY caretChanged)

 public:
  explicit ReplayStage(QQuickItem* parent = nullptr);
  void classBegin() override;

  void paint(QPainter* painter) override;

  int position() const { return int(marks_.position()); }
  void setPosition(int position);
  qreal contentY() const { return contentY_; }
  void setContentY(qreal y);
  // Always whole lines, so it is 0 when there is no text laid out.
  qreal contentHeight() const { return qreal(layout_.lineCount()) * lineHeight_; }
  qreal viewportHeight() const;
  int fontPixelSize() const { return fontSize_; }
  qreal caretX() const { return caret_.x(); }
  qreal caretY() const { return caret_.y(); }
  qreal caretHeight() const { return caret_.height(); }
  bool caretVisible() const { return caretVisible_; }
  qreal scrollTarget() const { return scrollTarget_; }

  // How the character at `index` is marked: "" untouched, "correct" or "incorrect" (for tests).
  Q_INVOKABLE QString markOf(int index) const;

 signals:
  void positionChanged();
  void contentYChanged();
  void layoutChanged();
  void caretChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  // Requires store_ to be set.
  const StoreState& state() const;
  void onSession(const FieldSet& fields);
  void reload();
  void refreshFont();
  void relayout();
  void refreshCaret();
  qreal advance(char32_t ch);

  // Both pointers are filled in classBegin() and may stay null; without a store the item neither
  // loads nor lays out anything, and without either it paints nothing.
  StoreFacade* store_ = nullptr;
  StyleFacade* style_ = nullptr;
  // Also holds the replay position, which is why there is no separate field for it.
  ReplayMarks marks_;
  LineLayout layout_;
  QFont font_;
  int fontSize_ = 24;
  // Follows fontSize_ at one and a half times its value; refreshFont() sets both together.
  int lineHeight_ = 36;
  CharAdvances advances_;
  qreal contentY_ = 0;
  // Kept in content coordinates, so whoever draws the caret has to subtract contentY.
  QRectF caret_;
  bool caretVisible_ = false;
  // A suggestion for contentY, not the current scroll offset.
  qreal scrollTarget_ = 0;
};

}  // namespace quillow
