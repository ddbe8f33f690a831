// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/stagger_clock.hpp"

#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"
#include "motion/spring.hpp"

namespace quillow {

// Drives a staggered entrance from one animation whose value is the elapsed time in milliseconds.
// restart() sets its end value and duration to the same figure, so with linear easing the value
// runs in step with time. progressAt() then turns that time into one member's progress.
StaggerClock::StaggerClock(QObject* parent) : QObject(parent) {
  // A floating-point start makes the animation interpolate fractions.
  animation_.setStartValue(0.0);
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setElapsed(v.toReal()); });
}

void StaggerClock::classBegin() { motion_ = facadesOf(this).motion; }

qreal StaggerClock::endMs() const { return staggerEndMs(count_, gapMs_); }

void StaggerClock::setCount(int count) {
  if (count == count_) return;
  count_ = count;
  retime();
  emit timingChanged();
}

void StaggerClock::setGapMs(qreal gapMs) {
  if (gapMs == gapMs_) return;
  gapMs_ = gapMs;
  retime();
  emit timingChanged();
}

// A running clock runs on to the new end.
void StaggerClock::retime() {
  // A stopped clock needs nothing here, as restart() works out the end afresh.
  if (animation_.state() != QAbstractAnimation::Running) return;
  animation_.setEndValue(endMs());
  animation_.setDuration(int(endMs()));
}

void StaggerClock::restart() {
  animation_.stop();
  // Reduced motion skips the animation and goes straight to the end time.
  if (motion_ && motion_->reduced()) return setElapsed(endMs());
  setElapsed(0);
  animation_.setEndValue(endMs());
  animation_.setDuration(int(endMs()));
  animation_.start();
}

void StaggerClock::setElapsed(qreal ms) {
  if (ms == elapsedMs_) return;
  elapsedMs_ = ms;
  emit elapsedChanged();
}

qreal StaggerClock::progressAt(int index, qreal elapsedMs) const { return staggeredEntrance(elapsedMs, index, gapMs_); }

}  // namespace quillow
