// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The core's one-shot timer on a Qt timer of the thread it lives in.
#include <QTimer>
#include <functional>

#include "ports/timer.hpp"

namespace quillow {

class QtTimer final : public Timer {
 public:
  QtTimer();
  void start(double delayMs, std::function<void()> fire) override;
  void stop() override { timer_.stop(); }
  bool pending() const { return timer_.isActive(); }

 private:
  QTimer timer_;
  std::function<void()> fire_;
};

}  // namespace quillow
