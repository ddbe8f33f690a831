// A stored test shown again on the results screen, the session parked meanwhile.
#include <algorithm>

#include "store/app_store.hpp"

namespace quillow {

void AppStore::openPastTest(const TestResult& result, const std::optional<TestRecording>& recording,
                            const std::string& returnScreen) {
  Batch batch(*this);
  if (!s_.pastTest) {
    pauseTest();
    beforePast_.emplace(snapshotOf(s_), ParkedExtras{s_.backspaces, s_.paceRewindMs, s_.sessionResults});
  }
  s_.target = recording ? recording->text : std::u32string();
  mark(Field::Target);
  s_.keystrokes = recording ? recording->keystrokes : std::vector<Keystroke>();
  mark(Field::Keystrokes);
  std::size_t typed = 0;  // as far as the accepted keys reached
  for (const Keystroke& k : s_.keystrokes)
    if (k.correct) typed = std::max(typed, k.index + 1);
  s_.typedLength = std::min(typed, s_.target.size());
  mark(Field::Typed);
  set(Field::Errors, s_.errors, std::u32string());
  set(Field::StartTime, s_.startTime, std::optional<double>());
  set(Field::DurationMs, s_.durationMs, result.durationMs);
  set(Field::ElapsedMs, s_.elapsedMs, result.durationMs);
  set(Field::TimeLeft, s_.timeLeft, 0.0);
  set(Field::Meta, s_.meta, std::string());
  set(Field::Language, s_.language, result.language);
  set(Field::ModeLabel, s_.modeLabel, result.modeLabel);
  set(Field::VerseMarks, s_.verseMarks, std::vector<VerseMark>());
  set(Field::PausedMs, s_.pausedMs, 0.0);
  set(Field::PauseStart, s_.pauseStart, std::optional<double>());
  set(Field::Backspaces, s_.backspaces, 0);
  set(Field::PaceRewindMs, s_.paceRewindMs, 0.0);
  set(Field::SessionResults, s_.sessionResults, std::vector<TestResult>());
  set(Field::LastWasRepeat, s_.lastWasRepeat, result.repeated);
  set(Field::Status, s_.status, Status::Finished);
  set(Field::Result, s_.result, std::optional<TestResult>(result));
  set(Field::PastTest, s_.pastTest, true);
  s_.pastReturnScreen = returnScreen;
  set(Field::Screen, s_.screen, std::string("typing"));  // a finished session shows the results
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
  const std::string back = s_.pastReturnScreen;
  leavePastTest();
  set(Field::Screen, s_.screen, back);
}

}  // namespace quillow
