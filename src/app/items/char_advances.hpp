// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Horizontal advances of single characters in one font, each measured once. The font's letter
// spacing is part of the advance, exactly as a painter draws a run of them.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <unordered_map>

namespace quillow {

class CharAdvances {
 public:
  void setFont(const QFont& font) {
    font_ = font;
    cache_.clear();
  }
  const QFont& font() const { return font_; }
  bool empty() const { return cache_.empty(); }
  qreal of(char32_t ch) {
    auto it = cache_.find(ch);
    if (it != cache_.end()) return it->second;
    const qreal w = measure(ch);
    cache_.emplace(ch, w);
    return w;
  }

 private:
  // A character of the basic plane that starts its own cluster is looked up directly (glyph
  // advance plus the absolute letter spacing a run adds after each cluster); anything else is
  // shaped as a one-character run.
  qreal measure(char32_t ch) const {
    const QFontMetricsF metrics(font_);
    const bool plain = ch <= 0xFFFF && !QChar::isSurrogate(ch) && QChar::category(ch) != QChar::Mark_NonSpacing &&
                       (font_.letterSpacing() == 0 || font_.letterSpacingType() == QFont::AbsoluteSpacing);
    if (plain) return metrics.horizontalAdvance(QChar(char16_t(ch))) + font_.letterSpacing();
    return metrics.horizontalAdvance(QString::fromUcs4(&ch, 1));
  }

  QFont font_;
  std::unordered_map<char32_t, qreal> cache_;
};

}  // namespace quillow
