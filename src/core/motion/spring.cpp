// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/spring.hpp"

#include <cmath>

namespace quillow {

// Evaluates spring motion directly from elapsed time, so no state is carried between frames and
// frame rate does not affect the result. springAt picks one of three formulas by damping ratio,
// and staggeredEntrance runs it per member with a delayed start.
SpringState springAt(const SpringParams& p, double target, SpringState start, double t) {
  const double x0 = start.position - target;
  const double v0 = start.velocity;
  const double w0 = std::sqrt(p.stiffness / p.mass);         // undamped angular frequency
  // kStandardSpring gives 30 / (2 * 16) = 0.9375, so it is slightly underdamped.
  const double zeta = p.damping / (2 * std::sqrt(p.stiffness * p.mass));
  double x, v;
  if (zeta < 1) {
    const double wd = w0 * std::sqrt(1 - zeta * zeta);
    const double a = x0;
    // a and b are chosen so that position and velocity at t = 0 equal the start state.
    const double b = (v0 + zeta * w0 * x0) / wd;
    const double e = std::exp(-zeta * w0 * t);
    const double c = std::cos(wd * t), s = std::sin(wd * t);
    x = e * (a * c + b * s);
    v = e * ((b * wd - zeta * w0 * a) * c - (a * wd + zeta * w0 * b) * s);
  } else if (zeta == 1) {
    const double b = v0 + w0 * x0;
    const double e = std::exp(-w0 * t);
    x = e * (x0 + b * t);
    v = e * (b - w0 * (x0 + b * t));
  } else {
    const double r = w0 * std::sqrt(zeta * zeta - 1);
    const double r1 = -zeta * w0 + r, r2 = -zeta * w0 - r;
    // Solves c1 + c2 = x0 and r1 * c1 + r2 * c2 = v0; r1 and r2 differ because zeta exceeds 1
    // here.
    const double c2 = (v0 - r1 * x0) / (r2 - r1);
    const double c1 = x0 - c2;
    x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    v = c1 * r1 * std::exp(r1 * t) + c2 * r2 * std::exp(r2 * t);
  }
  return {target + x, v};
}

bool springAtRest(double target, SpringState s, double positionTolerance, double velocityTolerance) {
  return std::abs(s.position - target) < positionTolerance && std::abs(s.velocity) < velocityTolerance;
}

namespace {
constexpr double kEntranceSettleMs = 700;  // the standard spring from 0 to 1 is at rest by then
}

double staggeredEntrance(double elapsedMs, int index, double gapMs) {
  const double t = elapsedMs - index * gapMs;
  // Returns exactly 1, which the formula only approaches.
  if (t >= kEntranceSettleMs) return 1;
  return t <= 0 ? 0 : springAt(kStandardSpring, 1, {0, 0}, t / 1000).position;
}

// Four members 50 ms apart end at 3 * 50 + 700 = 850.
double staggerEndMs(int count, double gapMs) { return (count > 0 ? (count - 1) * gapMs : 0) + kEntranceSettleMs; }

}  // namespace quillow
