// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/easing.hpp"

#include <algorithm>

namespace quillow {

namespace {
double bezier(double a, double b, double s) {
  const double u = 1 - s;
  return 3 * a * s * u * u + 3 * b * s * s * u + s * s * s;
}
}  // namespace

double cubicBezier(double x1, double y1, double x2, double y2, double t) {
  t = std::clamp(t, 0.0, 1.0);
  if (t == 0 || t == 1) return t;
  // x(s) is monotonic for control x in 0…1, so bisection finds the parameter of time t.
  double lo = 0, hi = 1, s = t;
  for (int i = 0; i < 40; ++i) {
    s = (lo + hi) / 2;
    if (bezier(x1, x2, s) < t) lo = s;
    else hi = s;
  }
  return bezier(y1, y2, (lo + hi) / 2);
}

}  // namespace quillow
