// SPDX-License-Identifier: GPL-3.0-or-later
// A stored test shown again on the results screen, the session parked meanwhile.
#include <algorithm>

#include "store/app_store.hpp"

namespace quillow {

void AppStore::openPastTest(const TestResult& result, const std::optional<TestRecording>& recording,
                            ScreenId returnScreen) {
  Batch batch(*this);
  if (!s_.pastTest) {
    pauseTest();
    beforePast_.emplace(snapshotOf(s_), ParkedExtras{s_.corrections, s_.paceRewindMs, s_.sessionResults});
  }
  // Installed as a finished session of the current mode, with nothing left of the one parked.
  SessionSnapshot past;
  past.mode = s_.settings.mode;
  if (recording) {
    past.target = recording->text;
    past.keystrokes = recording->keystrokes;
  }
  for (const Keystroke& k : past.keystrokes)  // as far as the accepted keys reached
    if (k.correct) past.typedLength = std::max(past.typedLength, k.index + 1);
  past.typedLength = std::min(past.typedLength, past.target.size());
  past.durationMs = result.durationMs;
  past.elapsedMs = result.durationMs;
  past.language = result.language;
  past.modeLabel = result.modeLabel;
  past.status = Status::Finished;
  past.result = result;
  past.lastWasRepeat = result.repeated;
  ParkedExtras extras;
  extras.corrections = recording ? recording->corrections : std::nullopt;
  restore(past, extras);
  set(Field::PastTest, s_.pastTest, true);
  s_.pastReturnScreen = returnScreen;
  set(Field::Screen, s_.screen, ScreenId::Typing);  // a finished session shows the results
}

void AppStore::leavePastTest() {
  if (!s_.pastTest || !beforePast_) return;
  Batch batch(*this);
  restore(beforePast_->first, beforePast_->second);
  beforePast_.reset();
  set(Field::PastTest, s_.pastTest, false);
}

void AppStore::closePastTest() {
  if (!s_.pastTest) return;
  Batch batch(*this);
  const ScreenId back = s_.pastReturnScreen;
  leavePastTest();
  set(Field::Screen, s_.screen, back);
}

}  // namespace quillow
