// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-shot timer, injected so delayed work can be tested without waiting.
#include <functional>

namespace quillow {

class Timer {
 public:
  virtual ~Timer() = default;
  // Replaces any pending call with `fire`, due `delayMs` from now.
  virtual void start(double delayMs, std::function<void()> fire) = 0;
  virtual void stop() = 0;
};

}  // namespace quillow
