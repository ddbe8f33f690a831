#include "results/chart_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace quillow {

namespace {
double niceStep(double rough) {
  const double exponent = std::floor(std::log10(rough));
  const double power = std::pow(10.0, exponent);
  const double f = rough / power;
  const double nf = f < 1.5 ? 1 : f < 2.5 ? 2 : f < 4 ? 3 : f < 7 ? 5 : 10;
  return nf * power;
}
}  // namespace

ValueAxis niceValueAxis(double largest, int splitNumber) {
  if (!(largest > 0)) return {5, 1};
  const double interval = std::max(1.0, niceStep(largest / std::max(1, splitNumber)));
  return {std::ceil(largest / interval - 1e-9) * interval, interval};
}

ValueAxis errorsAxis(const std::vector<TimelineSample>& timeline) {
  int most = 1;
  for (const TimelineSample& s : timeline) most = std::max(most, s.errors);
  return {double(most), double(std::max(1, (most + 2) / 3))};
}

double categoryX(std::size_t index, std::size_t count, double left, double width) {
  if (count <= 1) return left + width / 2;
  return left + width * double(index) / double(count - 1);
}

std::size_t categoryAt(double x, std::size_t count, double left, double width) {
  if (count <= 1 || width <= 0) return 0;
  const double f = (x - left) / width * double(count - 1);
  return std::size_t(std::clamp(std::lround(f), 0L, long(count - 1)));
}

std::optional<double> playheadCategory(const std::vector<TimelineSample>& timeline, double playheadMs) {
  if (timeline.empty()) return std::nullopt;
  const int first = timeline.front().second, last = timeline.back().second;
  const double m = std::clamp(playheadMs / 1000.0, double(first), double(last));
  const int a = int(std::floor(m));
  const int b = std::min(last, a + 1);
  auto indexOf = [&](int second) {
    auto it = std::lower_bound(timeline.begin(), timeline.end(), second,
                               [](const TimelineSample& s, int v) { return s.second < v; });
    return double(std::min<std::ptrdiff_t>(it - timeline.begin(), std::ptrdiff_t(timeline.size()) - 1));
  };
  const double xa = indexOf(a), xb = indexOf(b);
  return xa + (xb - xa) * (m - a);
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
  for (std::size_t i = 1; i + 1 < n; ++i)
    tangent[i] = delta[i - 1] * delta[i] <= 0 ? 0 : (delta[i - 1] + delta[i]) / 2;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (delta[i] == 0) {
      tangent[i] = tangent[i + 1] = 0;
      continue;
    }
    const double a = tangent[i] / delta[i], b = tangent[i + 1] / delta[i];
    const double h = a * a + b * b;
    if (h > 9) {
      const double t = 3 / std::sqrt(h);
      tangent[i] = t * a * delta[i];
      tangent[i + 1] = t * b * delta[i];
    }
  }
  segments.reserve(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double dx = (p[i + 1].x - p[i].x) / 3;
    segments.push_back({{p[i].x + dx, p[i].y + tangent[i] * dx}, {p[i + 1].x - dx, p[i + 1].y - tangent[i + 1] * dx}, p[i + 1]});
  }
  return segments;
}

}  // namespace quillow
