// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws the session's text as character cells: accepted, pending errors and the rest,
// laid out once per change of text or errors and painted only where visible.
#include <algorithm>
#include <QElapsedTimer>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTimer>
#include <deque>
#include <unordered_map>
#include <vector>

#include "items/char_advances.hpp"
#include "store/app_store.hpp"
#include "view/line_layout.hpp"
#include "view/typing_view.hpp"

namespace quillow {

namespace qmlenums {
// The kind of the typed text (the core's TextKind, checked where it is converted).
namespace TextKind {
Q_NAMESPACE
QML_NAMED_ELEMENT(TextKind)
enum Value { Prose, Code, CodeLab };
Q_ENUM_NS(Value)
}  // namespace TextKind
}  // namespace qmlenums

class StoreFacade;
class StyleFacade;
class MotionFacade;

class TypingSurface : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

  // Scroll position of the content, animated by the view.
  Q_PROPERTY(qreal contentY READ contentY WRITE setContentY NOTIFY contentYChanged)
  Q_PROPERTY(int fontPixelSize READ fontPixelSize NOTIFY metricsChanged)
  Q_PROPERTY(int lineHeight READ lineHeight NOTIFY metricsChanged)
  Q_PROPERTY(int visibleLines READ visibleLines NOTIFY metricsChanged)
  Q_PROPERTY(int viewportHeight READ viewportHeight NOTIFY metricsChanged)
  // At most this many lines are shown where the pane is short (0: the text size's own count).
  Q_PROPERTY(int maxLines READ maxLines WRITE setMaxLines NOTIFY metricsChanged)
  Q_PROPERTY(quillow::qmlenums::TextKind::Value kind READ kind NOTIFY metricsChanged)
  Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY metricsChanged)
  Q_PROPERTY(qreal caretX READ caretX NOTIFY caretChanged)
  Q_PROPERTY(qreal caretY READ caretY NOTIFY caretChanged)
  Q_PROPERTY(qreal caretHeight READ caretHeight NOTIFY caretChanged)
  Q_PROPERTY(qreal scrollTarget READ scrollTarget NOTIFY caretChanged)
  Q_PROPERTY(qreal paceX READ paceX NOTIFY paceChanged)
  Q_PROPERTY(qreal paceY READ paceY NOTIFY paceChanged)
  Q_PROPERTY(qreal paceHeight READ paceHeight NOTIFY paceChanged)
  Q_PROPERTY(bool paceVisible READ paceVisible NOTIFY paceChanged)
  Q_PROPERTY(int lineCount READ lineCount NOTIFY layoutChanged)

 public:
  // The font a text of this kind is drawn in at `pixelSize` (also by the replay stage).
  static QFont textFont(const QString& monoFamily, int pixelSize, TextKind kind);
  explicit TypingSurface(QQuickItem* parent = nullptr);
  void classBegin() override;

  void paint(QPainter* painter) override;

  qreal contentY() const { return contentY_; }
  void setContentY(qreal y);
  int fontPixelSize() const { return sizes_.fontSize; }
  int lineHeight() const { return sizes_.lineHeight; }
  int visibleLines() const { return maxLines_ > 0 ? std::clamp(maxLines_, 1, sizes_.visibleLines) : sizes_.visibleLines; }
  int viewportHeight() const { return sizes_.lineHeight * visibleLines(); }
  int maxLines() const { return maxLines_; }
  void setMaxLines(int lines);
  qmlenums::TextKind::Value kind() const;
  QString fontFamily() const { return font_.family(); }
  qreal caretX() const { return caret_.x(); }
  qreal caretY() const { return caret_.y(); }
  qreal caretHeight() const { return caret_.height(); }
  qreal scrollTarget() const { return scrollTarget_; }
  qreal paceX() const { return pace_.x(); }
  qreal paceY() const { return pace_.y(); }
  qreal paceHeight() const { return pace_.height(); }
  bool paceVisible() const { return paceVisible_; }
  int lineCount() const { return int(layout_.lineCount()); }

  // Moves the pace caret for the current moment; called once per displayed frame.
  Q_INVOKABLE void updatePace();
  // Cell rectangle in content coordinates, for tests and overlays.
  Q_INVOKABLE QRectF cellRect(int cell) const;

 signals:
  void contentYChanged();
  void metricsChanged();
  void caretChanged();
  void paceChanged();
  void layoutChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  enum class CellState { Correct, Error, Rest };

  const StoreState& state() const;
  void onSession(const FieldSet& fields);
  void refreshMetrics();
  void relayout(std::size_t fromLine);
  void relayoutAll() { relayout(0); }
  void refreshCaret();
  void rebuildPacePositions();
  void rebuildVerseMarks();
  std::size_t cellCount() const;
  char32_t cellChar(std::size_t cell) const;
  CellState cellState(std::size_t cell) const;
  qreal advance(char32_t ch);
  // Width of one digit of a verse number, in the verse font (measured on first use).
  qreal verseDigitWidth();
  enum class FlashKind { Accept, Error, Unaccept };
  void noteFlash(std::size_t cell, FlashKind kind);

  StoreFacade* store_ = nullptr;
  StyleFacade* style_ = nullptr;
  MotionFacade* motion_ = nullptr;
  TextSizes sizes_{TextKind::Prose, 30, 54, 3, 1};
  int maxLines_ = 0;
  QFont font_;
  QFont verseFont_;
  qreal verseWidthPerDigit_ = 0;
  CharAdvances advances_;
  LineLayout layout_;
  std::u32string laidOutTarget_;
  std::size_t laidOutErrors_ = 0;
  std::unordered_map<std::size_t, int> verseAt_;
  std::vector<std::size_t> pacePositions_;
  qreal contentY_ = 0;
  QRectF caret_;
  qreal scrollTarget_ = 0;
  QRectF pace_;
  bool paceVisible_ = false;
  std::size_t lastTyped_ = 0;
  std::size_t lastErrors_ = 0;

  struct Flash {
    std::size_t cell;
    FlashKind kind;
    qint64 startMs;
  };
  std::deque<Flash> flashes_;
  QElapsedTimer clock_;
  QTimer flashTimer_;
};

}  // namespace quillow
