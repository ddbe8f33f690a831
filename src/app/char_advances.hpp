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
    const qreal w = QFontMetricsF(font_).horizontalAdvance(QString::fromUcs4(&ch, 1));
    cache_.emplace(ch, w);
    return w;
  }

 private:
  QFont font_;
  std::unordered_map<char32_t, qreal> cache_;
};

}  // namespace quillow
