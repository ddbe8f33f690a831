// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Monotonic and wall clocks, injected so every timing rule can be tested exactly.
#include <chrono>
#include <cstdint>

namespace quillow {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds of a monotonic clock with sub-millisecond resolution; only differences matter.
  virtual double monotonicMs() = 0;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t wallMs() = 0;
};

class SystemClock final : public Clock {
 public:
  double monotonicMs() override {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t wallMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
};

// The system clock, which benchmarks can move forward to play an hour of typing in seconds, and
// whose wall time tests can set to a chosen moment (it runs on from there).
class SkippableClock final : public Clock {
 public:
  double monotonicMs() override { return system_.monotonicMs() + skippedMs_; }
  std::int64_t wallMs() override {
    return system_.wallMs() + wallOffsetMs_ + static_cast<std::int64_t>(skippedMs_);
  }
  void skip(double ms) { skippedMs_ += ms; }
  void setWallMs(std::int64_t ms) { wallOffsetMs_ += ms - wallMs(); }

 private:
  SystemClock system_;
  double skippedMs_ = 0;
  std::int64_t wallOffsetMs_ = 0;
};

}  // namespace quillow
