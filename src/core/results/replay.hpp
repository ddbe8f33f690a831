// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keystroke replay: the playback position over time and the text as it stood at a position.
#include <cstddef>
#include <string>
#include <vector>

#include "metrics/keystroke.hpp"

namespace quillow {

inline constexpr double kReplaySpeeds[] = {0.5, 1, 2, 4};

// Position p is the number of keystrokes applied, 0 … N. Fresh playback stands at N, stopped, 1×.
class ReplayPlayback {
 public:
  explicit ReplayPlayback(const std::vector<Keystroke>* keystrokes = nullptr) { reset(keystrokes); }

  void reset(const std::vector<Keystroke>* keystrokes);
  std::size_t position() const { return position_; }
  std::size_t count() const { return keystrokes_ ? keystrokes_->size() : 0; }
  bool playing() const { return playing_; }
  double speed() const { return speed_; }

  // Starts from the current position (from 0 when at the end); the keystroke at p applies at once.
  void play(double nowMs);
  void pause() { playing_ = false; }
  // While playing, the recorded gaps from here on are divided by the new speed.
  void setSpeed(double speed, double nowMs);
  void restart();
  void seek(std::size_t position);
  // One display frame: applies every keystroke that is due; stops at the end.
  void advance(double nowMs);

 private:
  const std::vector<Keystroke>* keystrokes_ = nullptr;
  std::size_t position_ = 0;
  bool playing_ = false;
  double speed_ = 1;
  std::size_t start_ = 0;
  double startClock_ = 0;
};

// Each character of the text as replayed up to a position: 0 while untouched, otherwise the
// character of the last keystroke meant for it. Moves forward keystroke by keystroke and
// rebuilds from the start when moved back.
class ReplayMarks {
 public:
  void reset(std::size_t textLength);
  // Brings the marks to position `p` of `keystrokes`.
  void seek(const std::vector<Keystroke>& keystrokes, std::size_t p);
  std::size_t position() const { return position_; }
  char32_t markAt(std::size_t index) const { return index < marks_.size() ? marks_[index] : 0; }
  std::size_t size() const { return marks_.size(); }

 private:
  std::vector<char32_t> marks_;
  std::size_t position_ = 0;
};

// The replay caret: just after the p-th keystroke's index (0 when p is 0).
std::size_t replayCaretIndex(const std::vector<Keystroke>& keystrokes, std::size_t p);
// Elapsed time at p (the p-th keystroke's t, 0 at p = 0) and the whole recording's length.
double replayElapsedMs(const std::vector<Keystroke>& keystrokes, std::size_t p);
double replayTotalMs(const std::vector<Keystroke>& keystrokes);
// "12.4s / 30.0s"
std::string replayClockText(double elapsedMs, double totalMs);

}  // namespace quillow
