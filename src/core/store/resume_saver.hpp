// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saves the half-typed code-lab or Bible session to the preferences: 1,200 ms after the last
// keystroke of a burst, or at once; at most one save is pending.
#include "ports/clock.hpp"
#include "ports/services.hpp"
#include "ports/timer.hpp"

namespace quillow {

class AppStore;

class ResumeSaver {
 public:
  static constexpr double kDelayMs = 1200;

  ResumeSaver(Clock& clock, Timer& timer, PreferenceWriter* prefs) : clock_(clock), timer_(timer), prefs_(prefs) {}
  // The store whose session is saved; nothing is saved before.
  void attach(const AppStore* store) { store_ = store; }

  void saveLater();
  void saveNow();

 private:
  void save();

  Clock& clock_;
  Timer& timer_;
  PreferenceWriter* prefs_;
  const AppStore* store_ = nullptr;
};

}  // namespace quillow
