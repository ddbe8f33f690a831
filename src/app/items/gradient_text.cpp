// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/gradient_text.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace quillow {

// Paints text filled with an A-B-A gradient, or with plain colour A, over an optional glow. A
// change of text, font or glow radius goes through relayout(), which measures the text and caches
// its outline in path_. Colour, phase, plain and glow-strength changes leave the outline alone and
// only schedule a repaint. paint() relies on the cached outline and width, which exist once the
// component is complete.
GradientText::GradientText(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  setRenderTarget(QQuickPaintedItem::Image);
}

void GradientText::componentComplete() {
  QQuickPaintedItem::componentComplete();
  relayout();
}

void GradientText::relayout() {
  update();
  emit changed();
  if (!isComponentComplete()) return;  // measured once all properties are set
  const QFontMetricsF m(font_);
  // Margin on each side that leaves room for the glow: a radius of 7.5 gives 8, so text 100 wide
  // asks for 116. paint() derives the same margin for the gradient, so the two must stay in step.
  const qreal pad = std::ceil(glowRadius_);
  textWidth_ = m.horizontalAdvance(text_);
  setImplicitWidth(textWidth_ + pad * 2);
  setImplicitHeight(m.height() + pad * 2);
  // The outline is built once per text and font; every frame of the shimmer fills it.
  path_ = QPainterPath();
  // addText() takes the baseline position, hence the ascent below the top margin.
  path_.addText(QPointF(pad, pad + m.ascent()), font_, text_);
}

void GradientText::setText(const QString& v) { if (v != text_) { text_ = v; relayout(); } }
void GradientText::setFont(const QFont& v) { if (v != font_) { font_ = v; relayout(); } }
void GradientText::setColorA(const QColor& v) { if (v != colorA_) { colorA_ = v; update(); emit changed(); } }
void GradientText::setColorB(const QColor& v) { if (v != colorB_) { colorB_ = v; update(); emit changed(); } }
void GradientText::setPhase(qreal v) { if (v != phase_) { phase_ = v; update(); emit changed(); } }
void GradientText::setPlain(bool v) { if (v != plain_) { plain_ = v; update(); emit changed(); } }
void GradientText::setGlowRadius(qreal v) { if (v != glowRadius_) { glowRadius_ = v; relayout(); } }
void GradientText::setGlowStrength(qreal v) { if (v != glowStrength_) { glowStrength_ = v; update(); emit changed(); } }

void GradientText::paint(QPainter* p) {
  const qreal pad = std::ceil(glowRadius_);
  const QPointF origin(pad, pad + QFontMetricsF(font_).ascent());
  p->setRenderHint(QPainter::Antialiasing);
  if (glowRadius_ > 0) {
    // A soft halo: the outline stroked in widening, fading rings.
    QColor halo = colorA_;
    // Widest and faintest ring first, so the alphas add up towards the letters. With radius 10 and
    // strength 0.7, ring 10 gets 0.084 * (1 - 10/11), about 0.008, and ring 2 about 0.069. The pen
    // is twice the ring because half of a stroke falls inside the outline.
    for (int ring = int(glowRadius_); ring > 0; ring -= 2) {
      halo.setAlphaF(float(glowStrength_ * 0.12 * (1.0 - qreal(ring) / (glowRadius_ + 1))));
      p->strokePath(path_, QPen(halo, ring * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
  }
  if (plain_) {
    p->fillPath(path_, colorA_);
    return;
  }
  // A 100-degree gradient A, B, A spanning twice the text's width, sliding by phase.
  const qreal w = std::max<qreal>(1, textWidth_);
  const qreal span = w * 2;
  const qreal angle = (100 - 90) * M_PI / 180;  // measured from the horizontal
  // For text 100 wide the span is 200: phase 0 starts the gradient 200 left of the text, phase 0.5
  // starts it 100 left.
  const qreal shift = -span + phase_ * span;
  QLinearGradient g(QPointF(pad + shift, origin.y() - std::tan(angle) * span / 2),
                    QPointF(pad + shift + span, origin.y() + std::tan(angle) * span / 2));
  g.setSpread(QGradient::RepeatSpread);
  g.setColorAt(0, colorA_);
  g.setColorAt(0.5, colorB_);
  g.setColorAt(1, colorA_);
  p->fillPath(path_, g);
}

}  // namespace quillow
