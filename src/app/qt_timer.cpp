// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_timer.hpp"

#include <cmath>

namespace quillow {

QtTimer::QtTimer() {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (fire_) fire_();
  });
}

// Starting while a shot is pending replaces its callback and restarts the countdown. A delay of
// 16.6 ms is rounded to 17.
void QtTimer::start(double delayMs, std::function<void()> fire) {
  fire_ = std::move(fire);
  timer_.start(static_cast<int>(std::lround(delayMs)));
}

}  // namespace quillow
