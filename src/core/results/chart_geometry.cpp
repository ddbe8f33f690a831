// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/chart_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace quillow {

namespace {
// Splits the value into a power of ten and a factor from 1 up to 10, then rounds the factor: 23 is
// 2.3 × 10 and gives 20, 45 gives 50. The argument must be above 0 for the logarithm.
double niceStep(double rough) {
  const double exponent = std::floor(std::log10(rough));
  const double power = std::pow(10.0, exponent);
  const double f = rough / power;
  const double nf = f < 1.5 ? 1 : f < 2.5 ? 2 : f < 4 ? 3 : f < 7 ? 5 : 10;
  return nf * power;
}
}  // namespace

ValueAxis niceValueAxis(double largest, int splitNumber) {
  // Written as a negated comparison so that NaN is caught too, along with zero and negative
  // values.
  if (!(largest > 0)) return {5, 1};
  // For a largest value of 87 in 5 parts, 17.4 becomes a step of 20 and the top becomes 100. The
  // lower bound of 1 prevents fractional steps.
  const double interval = std::max(1.0, niceStep(largest / std::max(1, splitNumber)));
  // The small subtraction keeps a quotient that rounding error put just above a whole number from
  // adding an extra step.
  return {std::ceil(largest / interval - 1e-9) * interval, interval};
}

ValueAxis errorsAxis(const std::vector<TimelineSample>& timeline) {
  // Starting at 1 gives the axis a height even when there are no errors.
  int most = 1;
  for (const TimelineSample& s : timeline) most = std::max(most, s.errors);
  // Adding 2 before the integer division rounds the third upward: 7 errors give a step of 3.
  return {double(most), double(std::max(1, (most + 2) / 3))};
}

double categoryX(double index, std::size_t count, double left, double width) {
  // Also avoids dividing by count - 1 when that is zero.
  if (count <= 1) return left + width / 2;
  return left + width * index / double(count - 1);
}

std::size_t categoryAt(double x, std::size_t count, double left, double width) {
  if (count <= 1 || width <= 0) return 0;
  const double f = (x - left) / width * double(count - 1);
  // The inverse of categoryX, rounded to the nearest index. With 11 categories over a width of
  // 100, an offset of 37 is 3.7 and gives 4; positions beyond the edges give the first or last.
  return std::size_t(std::clamp(std::lround(f), 0L, long(count - 1)));
}

// Needs samples in ascending order of second. With seconds 1, 2, 3 and the playhead at 2500 ms,
// second 2 has index 1 and second 3 has index 2, so the result is 1.5.
std::optional<double> playheadCategory(const std::vector<TimelineSample>& timeline, double playheadMs) {
  if (timeline.empty()) return std::nullopt;
  const int first = timeline.front().second, last = timeline.back().second;
  const double m = std::clamp(playheadMs / 1000.0, double(first), double(last));
  const int a = int(std::floor(m));
  // On the last second both ends are the same sample, so the interpolation adds nothing.
  const int b = std::min(last, a + 1);
  auto indexOf = [&](int second) {
    auto it = std::lower_bound(timeline.begin(), timeline.end(), second,
                               [](const TimelineSample& s, int v) { return s.second < v; });
    return double(std::min<std::ptrdiff_t>(it - timeline.begin(), std::ptrdiff_t(timeline.size()) - 1));
  };
  const double xa = indexOf(a), xb = indexOf(b);
  return xa + (xb - xa) * (m - a);
}

std::vector<std::size_t> decimate(const std::vector<double>& values, std::size_t target) {
  const std::size_t n = values.size();
  std::vector<std::size_t> kept;
  // Below 3, `target - 2` would be zero or wrap around, so every index is kept in that case as
  // well.
  if (n <= target || target < 3) {
    kept.resize(n);
    for (std::size_t i = 0; i < n; ++i) kept[i] = i;
    return kept;
  }
  kept.reserve(target);
  kept.push_back(0);
  // The first and last points are fixed, so only the n - 2 between them are shared out. With 12
  // values and a target of 7, each of the 5 buckets spans 2 points.
  const double every = double(n - 2) / double(target - 2);
  std::size_t a = 0;
  for (std::size_t b = 0; b + 2 < target; ++b) {
    // The next bucket's average is the third corner of the triangle.
    const std::size_t nextLo = std::size_t(double(b + 1) * every) + 1;
    // The limit at n lets the final point serve as the third corner for the last bucket.
    const std::size_t nextHi = std::min(n, std::size_t(double(b + 2) * every) + 1);
    double avgX = 0, avgY = 0;
    for (std::size_t k = nextLo; k < nextHi; ++k) avgX += double(k), avgY += values[k];
    const double span = double(std::max<std::size_t>(1, nextHi - nextLo));
    avgX /= span, avgY /= span;
    const std::size_t lo = std::size_t(double(b) * every) + 1;
    const std::size_t hi = std::min(n - 1, std::size_t(double(b + 1) * every) + 1);
    // Below any possible area, so a bucket on a straight line, where each area is 0, still picks
    // its first point.
    double best = -1;
    std::size_t chosen = lo;
    for (std::size_t k = lo; k < hi; ++k) {
      // This is twice the triangle's area; leaving out the half does not change which point wins.
      const double area = std::abs((double(a) - avgX) * (values[k] - values[a]) - (double(a) - double(k)) * (avgY - values[a]));
      if (area > best) best = area, chosen = k;
    }
    kept.push_back(chosen);
    a = chosen;
  }
  kept.push_back(n - 1);
  return kept;
}

std::vector<Bucket> bucketMax(const std::vector<double>& values, std::size_t buckets) {
  const std::size_t n = values.size();
  std::vector<Bucket> out;
  if (n == 0 || buckets == 0) return out;
  // With no more runs than values, each run holds at least one, so reading `values[lo]` below is
  // within bounds.
  buckets = std::min(buckets, n);
  out.reserve(buckets);
  for (std::size_t b = 0; b < buckets; ++b) {
    // Computing both ends from b leaves no gap or overlap: 10 values in 3 runs give 0–2, 3–5 and
    // 6–9, the last centred on 7.5.
    const std::size_t lo = b * n / buckets, hi = (b + 1) * n / buckets;
    double most = values[lo];
    for (std::size_t k = lo + 1; k < hi; ++k) most = std::max(most, values[k]);
    out.push_back({double(lo + hi - 1) / 2, most});
  }
  return out;
}

std::vector<CubicSegment> smoothCurve(const std::vector<ChartPoint>& p) {
  std::vector<CubicSegment> segments;
  const std::size_t n = p.size();
  if (n < 2) return segments;
  // Fritsch–Carlson tangents.
  std::vector<double> delta(n - 1), tangent(n);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double dx = p[i + 1].x - p[i].x;
    delta[i] = dx != 0 ? (p[i + 1].y - p[i].y) / dx : 0;
  }
  tangent[0] = delta[0];
  tangent[n - 1] = delta[n - 2];
  // Where the slope changes sign or is zero on one side, the tangent is flat, so a peak or dip
  // stays exactly at its point.
  for (std::size_t i = 1; i + 1 < n; ++i)
    tangent[i] = delta[i - 1] * delta[i] <= 0 ? 0 : (delta[i - 1] + delta[i]) / 2;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Equal heights need level tangents at both ends, or the curve would bulge between them.
    if (delta[i] == 0) {
      tangent[i] = tangent[i + 1] = 0;
      continue;
    }
    const double a = tangent[i] / delta[i], b = tangent[i + 1] / delta[i];
    const double h = a * a + b * b;
    // Scales both tangents back until their ratios to the slope lie on a circle of radius 3, which
    // keeps the segment monotone. Ratios 4 and 3 give h = 25 and t = 0.6, so they become 2.4 and
    // 1.8.
    if (h > 9) {
      const double t = 3 / std::sqrt(h);
      tangent[i] = t * a * delta[i];
      tangent[i + 1] = t * b * delta[i];
    }
  }
  segments.reserve(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The control points of a cubic Bézier lie a third of the gap along the tangent at each end.
    const double dx = (p[i + 1].x - p[i].x) / 3;
    segments.push_back({{p[i].x + dx, p[i].y + tangent[i] * dx}, {p[i + 1].x - dx, p[i + 1].y - tangent[i + 1] * dx}, p[i + 1]});
  }
  return segments;
}

}  // namespace quillow
