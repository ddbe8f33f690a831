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
  static constexpr std::size_t kAll = std::size_t(-1);

  // Lays out cells from the first cell of line `fromLine` on; earlier lines keep their place.
  // charAt(i) is cell i's character and widthAt(i) its advance; a line break is `breakWidth` wide.
  // Stops after the first line that ends at or past cell `stopAt`, leaving the rest for
  // layOutMore; lines and cells not laid out yet are not there.
  template <class CharAt, class WidthAt>
  void relayout(std::size_t fromLine, std::size_t cellCount, double maxWidth, double breakWidth, CharAt charAt,
                WidthAt widthAt, std::size_t stopAt = kAll);
  // Goes on with an unfinished layout, with the arguments it was started with.
  template <class CharAt, class WidthAt>
  void layOutMore(std::size_t cellCount, double maxWidth, double breakWidth, CharAt charAt, WidthAt widthAt,
                  std::size_t stopAt = kAll) {
    if (!complete_) relayout(lines_.size(), cellCount, maxWidth, breakWidth, charAt, widthAt, stopAt);
  }
  void clear() { lines_.clear(), x_.clear(), w_.clear(), complete_ = true; }

  bool complete() const { return complete_; }
  const std::vector<Line>& lines() const { return lines_; }
  std::size_t lineCount() const { return lines_.size(); }
  // The cells laid out so far: all of them once complete.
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
  bool complete_ = true;
};

template <class CharAt, class WidthAt>
void LineLayout::relayout(std::size_t fromLine, std::size_t n, double maxWidth, double breakWidth, CharAt charAt,
                          WidthAt widthAt, std::size_t stopAt) {
  fromLine = std::min(fromLine, lines_.size());
  // An unfinished layout holds finished lines only, so the next one starts where the last ended.
  std::size_t start = fromLine < lines_.size() ? lines_[fromLine].first : lines_.empty() ? 0 : lines_.back().end;
  start = std::min(start, n);
  lines_.resize(fromLine);
  x_.resize(start);
  w_.resize(start);
  x_.reserve(n);
  w_.reserve(n);
  complete_ = true;
  std::size_t lineStart = start;
  std::size_t breakAt = 0;  // first cell after the last blank of the line, 0 when none
  double x = 0;
  // A line just ended: stop there when it reached `stopAt`. Cells of the next line already
  // placed are placed again from its start, where they come out the same.
  const auto endLine = [&](std::size_t end) {
    lines_.push_back({lineStart, end});
    if (end < stopAt || end >= n) return false;
    x_.resize(end);
    w_.resize(end);
    complete_ = false;
    return true;
  };
  for (std::size_t i = lineStart; i < n; ++i) {
    const char32_t c = charAt(i);
    if (c == U'\n') {
      x_.push_back(float(x));
      w_.push_back(float(breakWidth));
      if (endLine(i + 1)) return;
      lineStart = i + 1;
      breakAt = 0;
      x = 0;
      continue;
    }
    const double w = widthAt(i);
    const bool blank = c == U' ';
    if (x + w > maxWidth && x > 0 && !blank) {
      if (breakAt > lineStart) {
        if (endLine(breakAt)) return;
        const double shift = breakAt < i ? double(x_[breakAt]) : x;
        for (std::size_t k = breakAt; k < i; ++k) x_[k] -= float(shift);
        x -= shift;
        lineStart = breakAt;
      } else {
        if (endLine(i)) return;
        lineStart = i;
        x = 0;
      }
      breakAt = 0;
    }
    x_.push_back(float(x));
    w_.push_back(float(w));
    x += w;
    if (blank) breakAt = i + 1;
  }
  lines_.push_back({lineStart, n});
}

}  // namespace quillow
