// SPDX-License-Identifier: GPL-3.0-or-later
// Themes with their fallbacks, and the damped springs of the motion presets.
#include <gtest/gtest.h>

#include <cmath>

#include "motion/spring.hpp"
#include "theme/themes.hpp"

namespace quillow {
namespace {

// Checks the theme and layout tables, then the spring formulas that motion is built on. The spring
// tests lean on each other: integrate steps the equation of motion numerically, springAt is held
// against it, and springAt then gives the expected value for staggeredEntrance. Spring times are
// in seconds, while the stagger helpers take milliseconds.
TEST(Themes, ThirteenThemesFourLayoutsAndTheirFallbacks) {
  ASSERT_EQ(themes().size(), 13u);
  EXPECT_EQ(themeById("dark").name, "carbon");
  EXPECT_EQ(themeById("grey").name, "mono");
  EXPECT_FALSE(themeById("parchment").dark);
  EXPECT_TRUE(themeById("matrix").dark);
  EXPECT_EQ(themeById("no-such-theme").id, "aurora");
  EXPECT_EQ(themeById("nord").tokens.primaryDim, "#6f9aa8");
  ASSERT_EQ(layouts().size(), 4u);
  EXPECT_EQ(lookOf("soft").radius, 14);
  EXPECT_EQ(lookOf("terminal").radius, 2);
  EXPECT_EQ(lookOf("terminal").face, Face::Mono);
  EXPECT_EQ(lookOf("editorial").caretWidth, 3);
  EXPECT_EQ(lookOf("no-such-layout").radius, 10);
  EXPECT_EQ(lookOf("no-such-layout").panel.edge, EdgeTone::Border);
  // The two layout lookups differ on an unknown id: lookOf above still gives a usable look, but
  // layoutById gives null, so its callers must check.
  EXPECT_EQ(layoutById("no-such-layout"), nullptr);
}

// Explicit integration with small steps, to check the closed form against.
SpringState integrate(const SpringParams& p, double target, SpringState s, double t) {
  // The longest time tested is 0.6 s, so a step is at most 3 µs. At t = 0 the step is 0 and the
  // start state comes back unchanged.
  const int steps = 200'000;
  const double dt = t / steps;
  for (int i = 0; i < steps; ++i) {
    const double a = (-p.stiffness * (s.position - target) - p.damping * s.velocity) / p.mass;
    // Velocity goes first, and the position then moves with the new velocity.
    s.velocity += a * dt;
    s.position += s.velocity * dt;
  }
  return s;
}

TEST(Springs, ClosedFormFollowsTheEquationOfMotion) {
  // Damping squared against 4·stiffness·mass picks the branch of the formula: 20² = 400 is
  // critical, 60² = 3600 is over-damped.
  const SpringParams cases[] = {kStandardSpring, kSnappySpring, {100, 20, 1} /* critical */, {100, 60, 1}};
  for (const auto& p : cases) {
    for (double t : {0.0, 0.05, 0.2, 0.6}) {
      const SpringState exact = springAt(p, 100, {0, 250}, t);
      const SpringState numeric = integrate(p, 100, {0, 250}, t);
      EXPECT_NEAR(exact.position, numeric.position, 0.05) << p.stiffness << " " << p.damping << " t=" << t;
      EXPECT_NEAR(exact.velocity, numeric.velocity, 0.5) << p.stiffness << " " << p.damping << " t=" << t;
    }
  }
  EXPECT_TRUE(springAtRest(100, springAt(kStandardSpring, 100, {0, 0}, 1.5)));
  EXPECT_FALSE(springAtRest(100, springAt(kStandardSpring, 100, {0, 0}, 0.1)));
}

TEST(Springs, TheStandardSpringOvershootsSlightlyAndSettles) {
  double peak = 0;
  // The peak comes near 0.45 s and passes the target by about 0.02 %, so one second at 1 ms steps
  // catches it.
  for (double t = 0; t < 1; t += 0.001) peak = std::max(peak, springAt(kStandardSpring, 1, {0, 0}, t).position);
  EXPECT_GT(peak, 1.0);   // under-damped: damping ratio 30 / (2·sqrt(320·0.8)) ≈ 0.94
  EXPECT_LT(peak, 1.01);
}

TEST(Springs, StaggeredMembersStartAGapApartAndComeToRestTogether) {
  EXPECT_EQ(staggeredEntrance(36, 3, 12), 0);  // the fourth member's turn comes at 36 ms
  // Member 3 waits 3·12 = 36 ms, so at 100 ms its spring has run for 64 ms.
  EXPECT_DOUBLE_EQ(staggeredEntrance(100, 3, 12), springAt(kStandardSpring, 1, {0, 0}, 0.064).position);
  EXPECT_LT(staggeredEntrance(100, 4, 12), staggeredEntrance(100, 3, 12));
  // Of 53 members the last has index 52 and starts at 52·12 = 624 ms.
  const double end = staggerEndMs(53, 12);
  for (int member : {0, 26, 52}) {
    EXPECT_EQ(staggeredEntrance(end, member, 12), 1) << member;
    EXPECT_NEAR(staggeredEntrance(end - 1, member, 12), 1, 1e-3) << member;  // no jump at the end
  }
}

}  // namespace
}  // namespace quillow
