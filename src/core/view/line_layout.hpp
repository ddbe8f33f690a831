// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of character cells: a line break ends a line, and a line too wide breaks after its last
// blank, or before the cell that overflows when it has none.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace quillow {

class LineLayout {
 public:
  struct Line {
    std::size_t first;
    std::size_t end;
  };

  // Lays out cells from the first cell of line `fromLine` on; earlier lines keep their place.
  // charAt(i) is cell i's character and widthAt(i) its advance; a line break is `breakWidth` wide.
  template <class CharAt, class WidthAt>
  void relayout(std::size_t fromLine, std::size_t cellCount, double maxWidth, double breakWidth, CharAt charAt,
                WidthAt widthAt);
  void clear() { lines_.clear(), x_.clear(), w_.clear(); }

  const std::vector<Line>& lines() const { return lines_; }
  std::size_t lineCount() const { return lines_.size(); }
  std::size_t cellCount() const { return x_.size(); }
  float x(std::size_t cell) const { return x_[cell]; }
  float width(std::size_t cell) const { return w_[cell]; }
  // The lines [first, end) that show in a view of `height` scrolled down by `top`, one line
  // `lineHeight` high (a partly shown line counts).
  std::pair<std::size_t, std::size_t> visibleLines(double top, double height, double lineHeight) const {
    const auto first = std::size_t(std::max(0.0, std::floor(top / lineHeight)));
    const auto end = std::min(lines_.size(), std::size_t(std::max(0.0, std::ceil((top + height) / lineHeight))) + 1);
    return {first, end};
  }
  std::size_t lineOf(std::size_t cell) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), cell,
                               [](std::size_t c, const Line& l) { return c < l.first; });
    return it == lines_.begin() ? 0 : std::size_t(it - lines_.begin() - 1);
  }

 private:
  std::vector<Line> lines_;
  std::vector<float> x_, w_;
};

template <class CharAt, class WidthAt>
void LineLayout::relayout(std::size_t fromLine, std::size_t n, double maxWidth, double breakWidth, CharAt charAt,
                          WidthAt widthAt) {
  fromLine = std::min(fromLine, lines_.size());
  const std::size_t start = fromLine < lines_.size() ? lines_[fromLine].first : (fromLine == 0 ? 0 : lines_.back().end);
  lines_.resize(fromLine);
  x_.resize(n);
  w_.resize(n);
  std::size_t lineStart = std::min(start, n);
  std::size_t breakAt = 0;  // first cell after the last blank of the line, 0 when none
  double x = 0;
  for (std::size_t i = lineStart; i < n; ++i) {
    const char32_t c = charAt(i);
    if (c == U'\n') {
      x_[i] = float(x);
      w_[i] = float(breakWidth);
      lines_.push_back({lineStart, i + 1});
      lineStart = i + 1;
      breakAt = 0;
      x = 0;
      continue;
    }
    const double w = widthAt(i);
    const bool blank = c == U' ';
    if (x + w > maxWidth && x > 0 && !blank) {
      if (breakAt > lineStart) {
        lines_.push_back({lineStart, breakAt});
        const double shift = breakAt < i ? double(x_[breakAt]) : x;
        for (std::size_t k = breakAt; k < i; ++k) x_[k] -= float(shift);
        x -= shift;
        lineStart = breakAt;
      } else {
        lines_.push_back({lineStart, i});
        lineStart = i;
        x = 0;
      }
      breakAt = 0;
    }
    x_[i] = float(x);
    w_[i] = float(w);
    x += w;
    if (blank) breakAt = i + 1;
  }
  lines_.push_back({lineStart, n});
}

}  // namespace quillow
