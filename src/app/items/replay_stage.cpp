// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/replay_stage.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"
#include "items/typing_surface.hpp"

namespace quillow {

namespace {
// Shows a typing test's target text as it stood after a chosen number of keystrokes. classBegin()
// fetches the store and style facades; session changes then lead to refreshFont(), reload() or
// relayout(). reload() replays the keystrokes into marks_, relayout() wraps the text into lines,
// and refreshCaret() derives the caret and scroll target from both, so it has to run after them.
// paint() draws just the visible lines, coloured by mark. These two heights bound the viewport.
constexpr qreal kMinHeight = 60, kMaxHeight = 150;
// The values index the colour array in paint(), so their order must match it: dim, text, error.
enum class Mark { None, Correct, Incorrect };
}  // namespace

ReplayStage::ReplayStage(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::Image);
  setAntialiasing(true);
  setClip(true);
}

void ReplayStage::classBegin() {
  QQuickPaintedItem::classBegin();
  const FacadeSet facades = facadesOf(this);
  store_ = facades.store;
  style_ = facades.style;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &ReplayStage::onSession);
  if (style_) connect(style_, &StyleFacade::themeChanged, this, [this] { update(); });
  // The font comes first because reload() ends in a layout that measures characters with it.
  refreshFont();
  reload();
}

// Dereferences store_, so callers check it for null first.
const StoreState& ReplayStage::state() const { return store_->state(); }

void ReplayStage::onSession(const FieldSet& f) {
  if (has(f, Field::Settings)) {
    const int before = fontSize_;
    refreshFont();
    if (before != fontSize_) relayout();
  }
  // New text or keystrokes invalidate the marks, so they are rebuilt; a settings change alone
  // keeps the replay position.
  if (has(f, Field::Target) || has(f, Field::Keystrokes)) reload();
}

void ReplayStage::refreshFont() {
  if (!store_) return;
  // The replay caps the user's font size at 24; smaller sizes are used as they are.
  fontSize_ = std::min(state().settings.fontSize, 24);
  // Rounded to whole pixels: size 24 gives 36, size 17 gives 25.5 and so 26.
  lineHeight_ = int(std::lround(fontSize_ * 1.5));
  const QString family = style_ ? style_->monoFont() : QString("monospace");
  font_ = TypingSurface::textFont(family, fontSize_, TextKind::Prose);
  // The width source must follow font_, or lines would be wrapped with the old font's widths.
  advances_.setFont(font_);
}

qreal ReplayStage::advance(char32_t ch) { return advances_.of(ch); }

void ReplayStage::reload() {
  if (!store_) return;
  // Taken before the reset so that positionChanged is emitted only if the position really differs
  // afterwards.
  const std::size_t before = marks_.position();
  marks_.reset(state().target.size());
  // A reload shows the finished state, with all the keystrokes applied.
  marks_.seek(state().keystrokes, state().keystrokes.size());
  relayout();
  if (before != marks_.position()) emit positionChanged();
}

void ReplayStage::relayout() {
  if (!store_) return;
  const std::u32string& text = state().target;
  // The floor of four M widths keeps a usable wrap width while the item has no width yet.
  const qreal maxWidth = std::max<qreal>(width(), advance(U'M') * 4);
  layout_.relayout(0, text.size(), maxWidth, advance(U' '), [&](std::size_t i) { return text[i]; },
                   [&](std::size_t i) { return advance(text[i]); });
  emit layoutChanged();
  refreshCaret();
  update();
}

// With 36-pixel lines, one line (36) is raised to 60, three lines give 108, and five (180) are cut
// to 150.
qreal ReplayStage::viewportHeight() const { return std::clamp(contentHeight(), kMinHeight, kMaxHeight); }

void ReplayStage::setPosition(int position) {
  if (!store_) return;
  // Negatives become 0 before the cast, since -1 as an unsigned size would turn into a huge
  // position. Values past the end stop at the keystroke count.
  const std::size_t p = std::min<std::size_t>(std::size_t(std::max(0, position)), state().keystrokes.size());
  if (p == marks_.position()) return;
  marks_.seek(state().keystrokes, p);
  emit positionChanged();
  refreshCaret();
  update();
}

void ReplayStage::setContentY(qreal y) {
  // qFuzzyCompare() is unreliable when one value is 0, so both sides are shifted by 1.
  if (qFuzzyCompare(y + 1, contentY_ + 1)) return;
  contentY_ = y;
  emit contentYChanged();
  update();
}

void ReplayStage::refreshCaret() {
  const std::size_t n = store_ ? state().target.size() : 0;
  const std::size_t index = store_ ? replayCaretIndex(state().keystrokes, marks_.position()) : 0;
  // Past the last character the caret is hidden, while its rectangle and the scroll target keep
  // their last values so the view doesn't jump.
  const bool visible = index < n;
  QRectF next = caret_;
  qreal scroll = scrollTarget_;
  if (visible) {
    const std::size_t line = layout_.lineOf(index);
    // Content coordinates, not shifted by contentY_. With font 24 and line height 36 the caret is
    // 28.8 high and sits 3.6 below the line's top.
    next = QRectF(layout_.x(index), qreal(line * lineHeight_) + (lineHeight_ - fontSize_ * 1.2) / 2, 2, fontSize_ * 1.2);
    const qreal top = qreal(line * lineHeight_);
    const qreal maxScroll = std::max<qreal>(0, contentHeight() - viewportHeight());
    scroll = std::clamp(top - viewportHeight() / 2, 0.0, maxScroll);
  }
  if (next != caret_ || visible != caretVisible_ || scroll != scrollTarget_) {
    caret_ = next;
    caretVisible_ = visible;
    scrollTarget_ = scroll;
    emit caretChanged();
  }
}

QString ReplayStage::markOf(int index) const {
  // An index outside the text gives an empty string, just like an untouched character.
  if (!store_ || index < 0 || std::size_t(index) >= state().target.size()) return {};
  const char32_t m = marks_.markAt(std::size_t(index));
  if (m == 0) return "";
  return m == state().target[std::size_t(index)] ? "correct" : "incorrect";
}

void ReplayStage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // Wrapping depends on the width alone, so a new height needs no layout.
  if (newGeometry.width() != oldGeometry.width()) relayout();
}

void ReplayStage::paint(QPainter* p) {
  if (!store_ || !style_ || layout_.lineCount() == 0) return;
  const StyleFacade* theme = style_;
  const QColor colors[] = {theme->dim(), theme->text(), theme->error()};
  QColor spaceBg = theme->error();
  spaceBg.setAlphaF(0.35f);
  const std::u32string& text = state().target;
  const qreal lh = lineHeight_;
  const QFontMetricsF metrics(font_);
  // Centres the font's box in the line, then goes down by the ascent because drawText() positions
  // by baseline.
  const qreal baseline = (lh - metrics.height()) / 2 + metrics.ascent();
  auto markOfCell = [&](std::size_t i) {
    const char32_t m = marks_.markAt(i);
    return m == 0 ? Mark::None : m == text[i] ? Mark::Correct : Mark::Incorrect;
  };

  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setFont(font_);
  const auto [firstLine, lastLine] = layout_.visibleLines(contentY_, height(), lh);
  QString run;
  for (std::size_t line = firstLine; line < lastLine; ++line) {
    const qreal top = qreal(line) * lh - contentY_;
    const LineLayout::Line& l = layout_.lines()[line];
    std::size_t i = l.first;
    while (i < l.end) {
      const Mark mark = markOfCell(i);
      std::size_t j = i;
      run.clear();
      // Collects neighbouring cells with the same mark into one drawText() call. The first cell is
      // taken unconditionally, so j passes i and the outer loop advances. Marks correct, correct,
      // incorrect, for instance, give a run of two and a run of one.
      do {
        // A line break takes up a cell but has no glyph to draw.
        if (text[j] != U'\n') run += QString::fromUcs4(&text[j], 1);
        // A mistyped space has no glyph to colour, so it gets a tinted box instead.
        if (mark == Mark::Incorrect && text[j] == U' ') {
          QPainterPath bg;
          bg.addRoundedRect(QRectF(layout_.x(j), top + (lh - metrics.height()) / 2, layout_.width(j), metrics.height()), 2, 2);
          p->fillPath(bg, spaceBg);
        }
        ++j;
      } while (j < l.end && markOfCell(j) == mark);
      p->setPen(colors[int(mark)]);
      if (!run.isEmpty()) p->drawText(QPointF(layout_.x(i), top + baseline), run);
      i = j;
    }
  }
}

}  // namespace quillow
