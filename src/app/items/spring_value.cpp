// SPDX-License-Identifier: GPL-3.0-or-later
#include "items/spring_value.hpp"

#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"

namespace quillow {

// Moves a number towards its target on a spring curve. The driver's animation clock calls
// advance(), which evaluates the curve from the last start state and stops the driver once the
// spring is at rest; setTo() picks a new start state, or jumps.
void SpringDriver::updateCurrentTime(int currentTime) { spring_->advance(currentTime); }

SpringValue::SpringValue(QObject* parent) : QObject(parent), driver_(this) {}

// Stopped while the value's other members, which are destroyed before the driver, still exist.
SpringValue::~SpringValue() { driver_.stop(); }

void SpringValue::classBegin() { motion_ = facadesOf(this).motion; }

SpringParams SpringValue::params() const { return preset_ == "snappy" ? kSnappySpring : kStandardSpring; }

void SpringValue::setPreset(const QString& preset) {
  if (preset_ == preset) return;
  preset_ = preset;
  emit presetChanged();
}

void SpringValue::setValue(qreal v) {
  if (v == value_) return;
  value_ = v;
  emit valueChanged();
}

void SpringValue::setTo(qreal to) {
  if (initialised_ && to == to_) return;
  to_ = to;
  emit toChanged();
  const bool reduced = motion_ && motion_->reduced();
  // The first target is a starting point, so it is taken without motion.
  if (!initialised_ || reduced) {
    initialised_ = true;
    driver_.stop();
    velocity_ = 0;
    setValue(to);
    emit runningChanged();
    return;
  }
  // Restart from where the value is now, keeping its velocity.
  start_ = {value_, velocity_};
  const bool wasRunning = running();
  if (wasRunning) {
    // The driver's clock runs on, so the new curve counts from the last tick: retargeted at 300, a
    // tick at 316 evaluates 0.016 seconds.
    startMs_ = lastMs_;
  } else {
    startMs_ = 0;
    lastMs_ = 0;
    driver_.start();
    emit runningChanged();
  }
}

void SpringValue::advance(int ms) {
  lastMs_ = ms;
  const SpringState s = springAt(params(), to_, start_, (ms - startMs_) / 1000.0);
  velocity_ = s.velocity;
  if (springAtRest(to_, s, 0.02, 0.5)) {
    velocity_ = 0;
    // Lands exactly on the target instead of just near it.
    setValue(to_);
    driver_.stop();
    emit runningChanged();
    return;
  }
  setValue(s.position);
}

}  // namespace quillow
