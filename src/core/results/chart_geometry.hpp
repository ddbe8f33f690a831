// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geometry of the per-second chart: axis ranges, category positions, the playhead, smoothed lines.
#include <cstddef>
#include <optional>
#include <vector>

#include "metrics/result.hpp"

namespace quillow {

// A value axis from 0: its top and the step between labelled lines.
struct ValueAxis {
  double max = 1;
  double interval = 1;
};
// A round step (1, 2, 3 or 5 times a power of ten) giving about `splitNumber` parts up to the
// largest value, and the top rounded up to a whole number of steps.
ValueAxis niceValueAxis(double largest, int splitNumber = 5);
// The errors axis: top max(1, most errors in a second), step max(1, ceil(top / 3)).
ValueAxis errorsAxis(const std::vector<TimelineSample>& timeline);

// Horizontal position of category `index` of `count` (a fraction stands between two) with the
// first and last on the edges; one alone stands in the middle.
double categoryX(double index, std::size_t count, double left, double width);
// The category nearest to x.
std::size_t categoryAt(double x, std::size_t count, double left, double width);

// The playhead as a fractional category index: the time in seconds clamped to the timeline's
// first and last second, between the categories of its whole second and the next.
std::optional<double> playheadCategory(const std::vector<TimelineSample>& timeline, double playheadMs);

// At most `target` of the indices 0 … values.size() − 1 (equally spaced in x) whose polyline
// keeps the shape of the whole series: the first and last, and per bucket the point that makes
// the largest triangle with its neighbours (largest-triangle-three-buckets). All indices when
// there are no more than `target`.
std::vector<std::size_t> decimate(const std::vector<double>& values, std::size_t target);

// The values split into `buckets` runs of consecutive indices, each given by its largest value
// and the middle of its run (as a fractional index). One run per value when there are fewer.
struct Bucket {
  double center = 0;
  double value = 0;
};
std::vector<Bucket> bucketMax(const std::vector<double>& values, std::size_t buckets);

struct ChartPoint {
  double x = 0, y = 0;
};
struct CubicSegment {
  ChartPoint c1, c2, to;
};
// A smooth curve through the points (x increasing) that never overshoots between two of them:
// monotone cubic segments, one per gap.
std::vector<CubicSegment> smoothCurve(const std::vector<ChartPoint>& points);

}  // namespace quillow
