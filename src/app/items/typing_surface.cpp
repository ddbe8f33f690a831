// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/typing_surface.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "motion/easing.hpp"
#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"

namespace quillow {

namespace {

// Draws the text being typed as a row of cells broken into lines: the accepted part, then the
// pending errors, then the rest of the target pushed along by them. onSession() turns store
// changes into new metrics, layout, flashes and caret, in an order where each step finds what it
// needs. Long texts are laid out through the caret first and then in timed slices, and a caret or
// pace marker beyond that point extends the layout on demand. paint() draws the lines in view and
// also drops flashes that have run out.
constexpr qint64 kAcceptFlashMs = 220;
constexpr qint64 kErrorFlashMs = 200;
constexpr qint64 kColourFadeMs = 90;  // a cell's colour change (a deleted character dims)
// paint() discards a flash after this time, so it must cover the longest of the three effects.
constexpr qint64 kLongestFlashMs = std::max({kAcceptFlashMs, kErrorFlashMs, kColourFadeMs});
constexpr char32_t kWrongBlank = U'\u00b7';
// Cells laid out per slice after the lines in view: about a millisecond's work.
constexpr std::size_t kSliceCells = 40'000;

// Cell `cell` of the text with the pending errors drawn after the accepted part.
char32_t cellCharOf(const StoreState& s, std::size_t cell) {
  // With target "abcd", two characters accepted and errors "x" and a space, the cells read a, b,
  // x, middle dot, c, d. Cell 4 is therefore target[4 - 2], the "c".
  if (cell < s.typedLength) return s.target[cell];
  if (cell < s.typedLength + s.errors.size()) {
    const char32_t c = s.errors[cell - s.typedLength];
    // A space typed wrongly would leave nothing to see, so it is shown as a middle dot.
    return c == U' ' ? kWrongBlank : c;
  }
  return s.target[cell - s.errors.size()];
}


QColor mix(const QColor& a, const QColor& b, double t) {
  // Each channel, alpha included, moves linearly from a at t = 0 to b at t = 1; paint() clamps t
  // to that range.
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, double alpha) {
  c.setAlphaF(float(alpha));
  return c;
}

}  // namespace

TypingSurface::TypingSurface(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setRenderTarget(QQuickPaintedItem::Image);
  setAntialiasing(true);
  setOpaquePainting(false);
  clock_.start();
  flashTimer_.setInterval(16);
  // The timer only asks for repaints. The tick that finds the queue empty stops it and requests
  // one last frame in the resting colours.
  connect(&flashTimer_, &QTimer::timeout, this, [this] {
    if (flashes_.empty()) flashTimer_.stop();
    update();
  });
  // Single shot with no delay: a slice runs once the event loop gets round to it and arms the
  // timer again itself, so input and frames can come in between.
  sliceTimer_.setSingleShot(true);
  sliceTimer_.setInterval(0);
  connect(&sliceTimer_, &QTimer::timeout, this, &TypingSurface::layOutSlice);
}

void TypingSurface::classBegin() {
  QQuickPaintedItem::classBegin();
  const FacadeSet facades = facadesOf(this);
  store_ = facades.store;
  style_ = facades.style;
  motion_ = facades.motion;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &TypingSurface::onSession);
  if (style_) connect(style_, &StyleFacade::themeChanged, this, [this] { update(); });
  // Metrics come first because the text kind and the character widths feed the later steps. Verse
  // marks precede the layout as their numbers widen cells, and the caret comes last because it
  // reads cell positions.
  refreshMetrics();
  rebuildVerseMarks();
  rebuildPacePositions();
  relayoutAll();
  refreshCaret();
}

// This dereferences the store, so callers that can run without one check store_ first.
const StoreState& TypingSurface::state() const { return store_->state(); }

// kind() converts between the two enums by number, so the build stops if their values drift apart.
static_assert(int(qmlenums::TextKind::Prose) == int(TextKind::Prose) &&
              int(qmlenums::TextKind::Code) == int(TextKind::Code) &&
              int(qmlenums::TextKind::CodeLab) == int(TextKind::CodeLab));

qmlenums::TextKind::Value TypingSurface::kind() const { return qmlenums::TextKind::Value(int(sizes_.kind)); }

void TypingSurface::setContentY(qreal y) {
  // qFuzzyCompare() compares relative to the size of its arguments and fails around zero; adding 1
  // to both makes a scroll position of 0 compare properly.
  if (qFuzzyCompare(y + 1, contentY_ + 1)) return;
  contentY_ = y;
  emit contentYChanged();
  update();
}

QFont TypingSurface::textFont(const QString& family, int pixelSize, TextKind kind) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setStyleHint(QFont::Monospace);
  // One glyph per character: no ligatures or contextual alternates ("->" stays two glyphs).
  font.setStyleStrategy(QFont::PreferNoShaping);
  // The extra spacing belongs to the font and so has to show up in the measured widths as well;
  // refreshMetrics() gives this same font to both drawing and measuring.
  if (kind != TextKind::CodeLab) font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
  return font;
}

void TypingSurface::setMaxLines(int lines) {
  if (lines == maxLines_) return;
  maxLines_ = lines;
  emit maxLinesChanged();
  emit linesChanged();
  // The number of lines kept above the caret depends on how many are shown, so the scroll target
  // may move.
  refreshCaret();
}

void TypingSurface::refreshMetrics() {
  if (!store_) return;
  const Settings& s = state().settings;
  const TextSizes next = textSizesFor(s.mode, s.fontSize, s.codeFontSize);
  const QString family = style_ ? style_->monoFont() : QString("monospace");
  const QFont font = textFont(family, next.fontSize, next.kind);
  // The comparison needs the old sizes_ and font_, so it is made before either is overwritten.
  const bool changed = next.fontSize != sizes_.fontSize || next.lineHeight != sizes_.lineHeight ||
                       next.visibleLines != sizes_.visibleLines || next.kind != sizes_.kind || font != font_;
  sizes_ = next;
  // An empty width table means nothing has been measured yet, so the first call goes on even if
  // the settings equal the defaults.
  if (!changed && !advances_.empty()) return;
  font_ = font;
  verseFont_ = QFont(family);
  // Verse numbers are set at 58 percent of the text size: 20 px gives 11.6, rounded to 12. The
  // lower bound keeps the pixel size valid for QFont.
  verseFont_.setPixelSize(std::max(1, int(std::lround(next.fontSize * 0.58))));
  verseFont_.setWeight(QFont::DemiBold);
  verseWidthPerDigit_ = 0;  // measured when a text with verse numbers is laid out
  advances_.setFont(font_);
  emit metricsChanged();
  emit linesChanged();
}

qreal TypingSurface::advance(char32_t ch) { return advances_.of(ch); }

qreal TypingSurface::verseDigitWidth() {
  // Zero means not yet measured, and refreshMetrics() resets it to that when the font changes. The
  // width of "0" stands for every digit.
  if (verseWidthPerDigit_ == 0) verseWidthPerDigit_ = QFontMetricsF(verseFont_).horizontalAdvance(QLatin1Char('0'));
  return verseWidthPerDigit_;
}

// Pending errors are inserted, not overlaid, so each one makes the row a cell longer.
std::size_t TypingSurface::cellCount() const { return state().target.size() + state().errors.size(); }

char32_t TypingSurface::cellChar(std::size_t cell) const { return cellCharOf(state(), cell); }

TypingSurface::CellState TypingSurface::cellState(std::size_t cell) const {
  const StoreState& s = state();
  // With two accepted characters and one error, cells 0 and 1 are Correct, cell 2 is Error and
  // cell 3 onwards is Rest.
  if (cell < s.typedLength) return CellState::Correct;
  if (cell < s.typedLength + s.errors.size()) return CellState::Error;
  return CellState::Rest;
}

void TypingSurface::rebuildVerseMarks() {
  verseAt_.clear();
  if (!store_) return;
  // The keys are positions in the target, not cells, so the map stays valid while errors come and
  // go; readers convert the cell first.
  for (const VerseMark& m : state().verseMarks) verseAt_[m.index] = m.n;
}

void TypingSurface::rebuildPacePositions() {
  if (!store_) return;
  // The steps depend on both the target and the text kind, so a change of either has to come
  // through here.
  paceSteps_ = PaceSteps(state().target, sizes_.kind != TextKind::Prose);
}

// Lays out cells from the first cell of line `fromLine` (the layout so far when none) through
// the line that holds cell `stopAt`.
void TypingSurface::layOut(std::optional<std::size_t> fromLine, std::size_t stopAt) {
  const StoreState& s = state();
  // The width is at least four times that of "M", so an item that has no width yet still gets
  // lines of a few characters.
  const qreal maxWidth = std::max<qreal>(width(), advance(U'M') * 4);
  const auto charAt = [&s](std::size_t i) { return cellCharOf(s, i); };
  // The room for a verse number is part of its cell's width, so line breaking takes it into
  // account and paint() can draw the number inside the cell.
  const auto widthAt = [&](std::size_t i) { return advance(cellCharOf(s, i)) + verseLead(i); };
  if (fromLine) layout_.relayout(*fromLine, cellCount(), maxWidth, advance(U' '), charAt, widthAt, stopAt);
  else layout_.layOutMore(cellCount(), maxWidth, advance(U' '), charAt, widthAt, stopAt);
}

// Lays out from line `fromLine` (earlier lines are unchanged) through the caret's line and the
// lines shown below it at once, and the rest of a long text in slices between frames.
void TypingSurface::relayout(std::size_t fromLine) {
  if (!store_) return;
  const StoreState& s = state();
  // This is the index of the cell after the last typed one, accepted or wrong, and equals
  // cellCount() at the end of the text.
  const std::size_t caret = s.typedLength + s.errors.size();
  layOut(fromLine, caret);
  const std::size_t lines = layout_.lineOf(caret) + 2 + std::size_t(std::max(sizes_.visibleLines, visibleLines()));
  while (!layout_.complete() && layout_.lineCount() < lines) layOut(std::nullopt, layout_.cellCount());
  emit layoutChanged();
  // A slice still pending from an earlier layout is called off once nothing is left to do.
  if (layout_.complete()) sliceTimer_.stop();
  else sliceTimer_.start();
}

void TypingSurface::layOutSlice() {
  if (!store_ || layout_.complete()) return;
  layOut(std::nullopt, layout_.cellCount() + kSliceCells);
  emit layoutChanged();
  if (!layout_.complete()) sliceTimer_.start();
}

void TypingSurface::ensureLaidOut(std::size_t cell) {
  // Extends the layout at once when a caller needs a cell the slices have not reached; cellRect()
  // would return an empty rectangle for it.
  if (store_ && !layout_.complete() && cell >= layout_.cellCount()) layOut(std::nullopt, cell);
}

qreal TypingSurface::verseLead(std::size_t cell) {
  // Error cells are not part of the target and carry no number, even where one is pushed along
  // behind them.
  if (verseAt_.empty() || cellState(cell) == CellState::Error) return 0;
  const StoreState& s = state();
  // Cells behind the errors are shifted by their count, which is taken off again to find the
  // position in the target.
  const std::size_t position = cell < s.typedLength ? cell : cell - s.errors.size();
  const auto v = verseAt_.find(position);
  if (v == verseAt_.end()) return 0;
  // Number 12 with digits 7 px wide at a font size of 20 takes 2 * 7 + 2.4 = 16.4 px.
  return verseDigitWidth() * qreal(std::to_string(v->second).size()) + sizes_.fontSize * 0.12;
}

QRectF TypingSurface::cellRect(int cell) const {
  // Cells outside the text or not laid out yet give an empty rectangle, so callers go through
  // ensureLaidOut() first.
  if (cell < 0 || std::size_t(cell) >= layout_.cellCount()) return {};
  const std::size_t line = layout_.lineOf(std::size_t(cell));
  // The rectangle is in text coordinates; the scroll offset is not taken off.
  return {layout_.x(cell), qreal(line * sizes_.lineHeight), layout_.width(cell), qreal(sizes_.lineHeight)};
}

void TypingSurface::refreshCaret() {
  if (!store_) return;
  const StoreState& s = state();
  const std::size_t n = cellCount();
  QRectF next = caret_;
  // Without any cell there is no rectangle to follow, and n - 1 below would wrap round.
  if (n == 0) {
    next = QRectF(0, 0, 2, sizes_.fontSize);
  } else {
    const std::size_t index = s.typedLength + s.errors.size();
    // Past the end there is no cell under the caret, so the last one is used and the caret stands
    // at its right edge.
    const std::size_t cell = std::min(index, n - 1);
    ensureLaidOut(cell);
    const QRectF r = cellRect(int(cell));
    // At a verse's first character the caret stands after its raised number.
    next = QRectF(index >= n ? r.right() : r.left() + verseLead(cell), r.top(), 2, r.height());
  }
  // The caret's line keeps its lines above it, fewer where fewer lines are shown.
  const int above = std::min(sizes_.linesAbove, visibleLines() - 1);
  const qreal scroll = std::max<qreal>(0, next.top() - above * sizes_.lineHeight);
  if (next != caret_ || scroll != scrollTarget_) {
    caret_ = next;
    scrollTarget_ = scroll;
    emit caretChanged();
  }
}

void TypingSurface::noteFlash(std::size_t cell, FlashKind kind) {
  // With reduced motion nothing is queued, so cells take their resting colours at once and the
  // timer stays off.
  if (motion_ && motion_->reduced()) return;
  flashes_.push_back({cell, kind, clock_.elapsed()});
  // The queue is bounded, since paint() searches it for the cells it draws; the oldest flash goes
  // first.
  if (flashes_.size() > 64) flashes_.pop_front();
  if (!flashTimer_.isActive()) flashTimer_.start();
}

void TypingSurface::onSession(const FieldSet& f) {
  const StoreState& s = state();
  if (has(f, Field::Settings)) {
    const TextSizes before = sizes_;
    refreshMetrics();
    // A new kind or size alters widths and line breaks, so the layout is redone before the caret
    // is placed on it.
    if (before.kind != sizes_.kind || before.fontSize != sizes_.fontSize) {
      rebuildPacePositions();
      relayoutAll();
      refreshCaret();
      update();
    }
  }
  if (has(f, Field::VerseMarks)) rebuildVerseMarks();
  // Verse marks count as a text change because their numbers alter cell widths anywhere in the
  // text.
  const bool textChanged = has(f, Field::Target) || has(f, Field::VerseMarks);
  if (textChanged) {
    relayoutAll();
    rebuildPacePositions();
  } else if (has(f, Field::Errors)) {
    // Only the cells from the accepted text on move; earlier lines stay as they are.
    relayout(layout_.lineOf(s.typedLength));
  }
  if (has(f, Field::Typed) || has(f, Field::Errors)) {
    // Flashes come from comparing with the counts of the previous signal: going from 4 to 5
    // accepted characters without errors flashes cell 4. A jump of several characters, or a new
    // text, matches none of the three cases.
    if (!textChanged && s.typedLength == lastTyped_ + 1 && s.errors.empty())
      noteFlash(s.typedLength - 1, FlashKind::Accept);
    if (!textChanged && s.errors.size() == lastErrors_ + 1)
      noteFlash(s.typedLength + s.errors.size() - 1, FlashKind::Error);
    if (!textChanged && s.typedLength + 1 == lastTyped_ && s.errors.empty())
      noteFlash(s.typedLength, FlashKind::Unaccept);
  }
  if (textChanged || has(f, Field::Typed) || has(f, Field::Errors)) {
    // Stored after the comparisons above, and on a text change too, so the next keystroke is
    // measured against the new text's counts.
    lastTyped_ = s.typedLength;
    lastErrors_ = s.errors.size();
    refreshCaret();
    update();
  }
  // Hides the pace marker as soon as the run stops, without waiting for the next updatePace().
  if (has(f, Field::Status) && s.status != Status::Running && paceVisible_) {
    paceVisible_ = false;
    emit paceChanged();
  }
}

void TypingSurface::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  // Line breaks depend on the width alone, so a change of height needs no new layout.
  if (newGeometry.width() != oldGeometry.width()) {
    relayoutAll();
    refreshCaret();
    update();
  }
}

void TypingSurface::updatePace() {
  if (!store_) return;
  const StoreState& s = state();
  const int wpm = s.settings.targetWpm;
  // These tests also protect the code below: startTime is dereferenced there, and the clamp to n -
  // 1 needs at least one cell.
  const bool show = s.status == Status::Running && wpm > 0 && s.startTime.has_value() && cellCount() > 0;
  if (!show) {
    if (paceVisible_) {
      paceVisible_ = false;
      emit paceChanged();
    }
    return;
  }
  // Pauses and rewinds do not count as pace time: at 10000 ms with a start at 2000, 1000 paused
  // and 500 rewound, 6500 ms remain.
  const double paceTime = store_->nowMs() - *s.startTime - s.pausedMs - s.paceRewindMs;
  const std::size_t position = pacePositionAt(paceSteps_, paceTime, wpm);
  const std::size_t n = cellCount();
  // The pace position counts target characters, so it is converted to a cell that allows for
  // pending errors, then held to the last cell.
  const std::size_t cell = std::min(cellOfPosition(position, s.typedLength, s.errors.size()), n - 1);
  ensureLaidOut(cell);
  const QRectF r = cellRect(int(cell));
  // Once the pace has passed the whole target the marker stands behind the last cell; otherwise it
  // stands after any verse number, like the caret. The font size replaces the height of an empty
  // rectangle.
  const QRectF next(position >= s.target.size() ? r.right() : r.left() + verseLead(cell), r.top(), 3,
                    r.height() > 0 ? r.height() : sizes_.fontSize);
  if (next != pace_ || !paceVisible_) {
    pace_ = next;
    paceVisible_ = true;
    emit paceChanged();
  }
}

void TypingSurface::paint(QPainter* p) {
  if (!store_ || !style_ || layout_.lineCount() == 0) return;
  const StyleFacade* theme = style_;
  const QColor textColor = theme->text(), dimColor = theme->dim(), errorColor = theme->error(),
               primary = theme->primary();
  const StoreState& s = state();
  const qreal lh = sizes_.lineHeight;
  const QFontMetricsF metrics(font_);
  // Centres the text in its line: a line of 40 with a font height of 24 and an ascent of 18 puts
  // the baseline at 8 + 18 = 26 below the top.
  const qreal baselineOffset = (lh - metrics.height()) / 2 + metrics.ascent();
  const qint64 now = clock_.elapsed();
  while (!flashes_.empty() && now - flashes_.front().startMs > kLongestFlashMs) flashes_.pop_front();

  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setFont(font_);
  const auto [firstLine, lastLine] = layout_.visibleLines(contentY_, height(), lh);
  QString run;
  for (std::size_t line = firstLine; line < lastLine; ++line) {
    // Layout coordinates start at the top of the text, so the scroll offset is taken off here.
    const qreal top = line * lh - contentY_;
    const LineLayout::Line& l = layout_.lines()[line];
    std::size_t i = l.first;
    while (i < l.end) {
      const CellState st = cellState(i);
      // A run ends where the state changes or a cell flashes or carries a verse number.
      std::size_t j = i;
      run.clear();
      const qreal runX = layout_.x(i);
      // Such a cell needs its own colour or a number in front of it, so it cannot share one
      // drawText() call with its neighbours.
      auto special = [&](std::size_t k) {
        if (!flashes_.empty())
          for (const Flash& fl : flashes_)
            if (fl.cell == k) return true;
        if (!verseAt_.empty() && cellState(k) != CellState::Error) {
          const std::size_t pos = k < s.typedLength ? k : k - s.errors.size();
          return verseAt_.count(pos) > 0;
        }
        return false;
      };
      // A special first cell forms a run of its own. The loop takes one cell before testing, so
      // every pass of the outer loop moves on.
      const bool first = special(i);
      do {
        const char32_t c = cellChar(j);
        // A line break takes up a cell but adds no glyph to the run.
        if (c != U'\n') run += QString::fromUcs4(&c, 1);
        ++j;
      } while (!first && j < l.end && cellState(j) == st && !special(j) &&
               !(st == CellState::Error && cellChar(j) == U'\n'));
      QColor color = st == CellState::Correct ? textColor : st == CellState::Error ? errorColor : dimColor;
      double errorBgAlpha = 0.30;
      if (first) {
        for (const Flash& fl : flashes_) {
          // The checks below also need the cell's present state to fit the kind of flash, so one
          // whose character has since been deleted or retyped has no effect.
          if (fl.cell != i) continue;
          const qint64 span = fl.kind == FlashKind::Error    ? kErrorFlashMs
                              : fl.kind == FlashKind::Accept ? kAcceptFlashMs
                                                             : kColourFadeMs;
          // An accepted character 110 ms after its key press is at 110 / 220 = 0.5. At 1 each
          // blend equals the resting colour, so nothing jumps when the flash is dropped.
          const double t = std::clamp(double(now - fl.startMs) / span, 0.0, 1.0);
          if (fl.kind == FlashKind::Error && st == CellState::Error) errorBgAlpha = 0.62 + (0.30 - 0.62) * easeOut(t);
          else if (fl.kind == FlashKind::Accept && st == CellState::Correct) color = mix(primary, textColor, easeOut(t));
          else if (fl.kind == FlashKind::Unaccept && st == CellState::Rest) color = mix(textColor, dimColor, easeOut(t));
        }
      }
      if (st == CellState::Error) {
        // The loop leaves j one past the run, so its last cell is j - 1.
        const qreal right = layout_.x(j - 1) + layout_.width(j - 1);
        QPainterPath bg;
        bg.addRoundedRect(QRectF(runX, top + (lh - metrics.height()) / 2, right - runX, metrics.height()), 2, 2);
        p->fillPath(bg, withAlpha(errorColor, errorBgAlpha));
      }
      qreal x = runX;
      if (first && st != CellState::Error && !verseAt_.empty()) {
        const std::size_t pos = i < s.typedLength ? i : i - s.errors.size();
        if (auto v = verseAt_.find(pos); v != verseAt_.end()) {
          const QString label = QString::number(v->second);
          p->setFont(verseFont_);
          p->setPen(primary);
          p->drawText(QPointF(x, top + baselineOffset - sizes_.fontSize * 0.35), label);
          // Moves the character past the number by the amount the layout reserved for it.
          x += verseLead(i);
          p->setFont(font_);
        }
      }
      p->setPen(color);
      if (!run.isEmpty()) p->drawText(QPointF(x, top + baselineOffset), run);
      i = j;
    }
  }
}

}  // namespace quillow
