// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/replay.hpp"

#include <algorithm>
#include <cstdio>

namespace quillow {

// Keeps only the pointer: the vector must outlive its use here. A null pointer counts as zero
// keystrokes.
void ReplayPlayback::reset(const std::vector<Keystroke>* keystrokes) {
  keystrokes_ = keystrokes;
  position_ = count();
  playing_ = false;
  speed_ = 1;
  start_ = 0;
  startClock_ = 0;
}

void ReplayPlayback::play(double nowMs) {
  if (position_ >= count()) position_ = 0;
  start_ = position_;
  startClock_ = nowMs;
  playing_ = count() > 0;
  // No time has passed at this call, so it applies the keystroke at the starting position, plus
  // others with the same time.
  advance(nowMs);
}

void ReplayPlayback::setSpeed(double speed, double nowMs) {
  speed_ = speed > 0 ? speed : 1;
  // Moves the reference point to the present. Without this the new speed would also scale the time
  // already played: 10 s at 1× would jump to 20 s on switching to 2×.
  if (playing_) {
    start_ = position_;
    startClock_ = nowMs;
  }
}

void ReplayPlayback::restart() {
  playing_ = false;
  position_ = 0;
}

void ReplayPlayback::seek(std::size_t position) {
  playing_ = false;
  position_ = std::min(position, count());
}

void ReplayPlayback::advance(double nowMs) {
  if (!playing_) return;
  const std::vector<Keystroke>& ks = *keystrokes_;
  const std::size_t n = ks.size();
  // Protects the lookup of `ks[start_]` below when playback stands past the last keystroke.
  if (start_ >= n) {
    playing_ = false;
    return;
  }
  const double elapsed = (nowMs - startClock_) * speed_;
  // Times count from the starting keystroke, so a pause before it is not replayed. With times
  // 1000, 1200 and 1500 at 2×, 100 ms on the clock is 200 ms of recording and two keystrokes are
  // applied.
  const double base = ks[start_].t;
  while (position_ < n && ks[position_].t - base <= elapsed) ++position_;
  if (position_ >= n) playing_ = false;
}

void ReplayMarks::reset(std::size_t textLength) {
  marks_.assign(textLength, 0);
  position_ = 0;
}

void ReplayMarks::seek(const std::vector<Keystroke>& keystrokes, std::size_t p) {
  p = std::min(p, keystrokes.size());
  // The second test covers a list now shorter than the position already reached. A different list
  // of sufficient length is not noticed, so reset must come first when the recording changes.
  if (p < position_ || position_ > keystrokes.size()) {
    // Deletions are not recorded, so going back means replaying from the start.
    std::fill(marks_.begin(), marks_.end(), 0);
    position_ = 0;
  }
  for (; position_ < p; ++position_) {
    const Keystroke& k = keystrokes[position_];
    // A keystroke beyond the text leaves no mark but still counts toward the position.
    if (k.index < marks_.size()) marks_[k.index] = k.typed;
  }
}

std::size_t replayCaretIndex(const std::vector<Keystroke>& keystrokes, std::size_t p) {
  if (p == 0 || keystrokes.empty()) return 0;
  // Position p means p keystrokes applied, so the latest one is at p - 1; a p past the end uses
  // the last keystroke.
  return keystrokes[std::min(p, keystrokes.size()) - 1].index + 1;
}

double replayElapsedMs(const std::vector<Keystroke>& keystrokes, std::size_t p) {
  if (p == 0 || keystrokes.empty()) return 0;
  return keystrokes[std::min(p, keystrokes.size()) - 1].t;
}

double replayTotalMs(const std::vector<Keystroke>& keystrokes) {
  return keystrokes.empty() ? 0 : keystrokes.back().t;
}

std::string replayClockText(double elapsedMs, double totalMs) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1fs / %.1fs", elapsedMs / 1000.0, totalMs / 1000.0);
  return buf;
}

}  // namespace quillow
