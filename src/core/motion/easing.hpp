// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cubic-bezier easing curves as style rules name them.

namespace quillow {

// The curve through (0,0), (x1,y1), (x2,y2), (1,1) evaluated at time fraction t (clamped to 0…1).
double cubicBezier(double x1, double y1, double x2, double y2, double t);

// cubic-bezier(.22, 1, .36, 1)
inline double easeOut(double t) { return cubicBezier(0.22, 1, 0.36, 1, t); }

}  // namespace quillow
