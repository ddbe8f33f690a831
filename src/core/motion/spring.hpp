// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damped springs: the exact motion of a mass on a spring with viscous damping.

namespace quillow {

struct SpringParams {
  double stiffness;
  double damping;
  double mass;
};

inline constexpr SpringParams kStandardSpring{320, 30, 0.8};
inline constexpr SpringParams kSnappySpring{500, 34, 0.6};

struct SpringState {
  double position;
  double velocity;
};

// The state `t` seconds after starting at `position` with `velocity`, pulled towards `target`.
// Solves m·x'' + c·x' + k·(x − target) = 0 in closed form (under-, critically or over-damped).
SpringState springAt(const SpringParams& p, double target, SpringState start, double t);

// Whether a spring is close enough to rest to stop animating.
bool springAtRest(double target, SpringState state, double positionTolerance = 0.01,
                  double velocityTolerance = 0.01);

// The shared entrance of a group whose members come in one after another, `gapMs` apart: how far
// member `index` has come (0 before its turn, then towards 1 with the standard spring)
// `elapsedMs` after the group began.
double staggeredEntrance(double elapsedMs, int index, double gapMs);
// When a group of `count` members has come to rest: from then on every member is at 1.
double staggerEndMs(int count, double gapMs);

}  // namespace quillow
