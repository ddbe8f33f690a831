// SPDX-License-Identifier: GPL-3.0-or-later
// The session engine: keystrokes, deletions, the clock, pauses and the end of a test.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "metrics/metrics.hpp"
#include "settings/modes.hpp"
#include "store/app_store.hpp"
#include "text/compose.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {
// Runs a test from its first key to its result. Characters enter through type and pressDeadKey,
// which settle a waiting accent and hand final characters to typeOne, where the test starts and
// keystrokes are logged. Accepted text is a prefix of the target; wrong characters collect in
// errors, and nothing more is accepted until deletions empty it. Active time is now minus
// startTime minus pausedMs, so a pause must be left before a time is taken. typeOne ends a test
// when its text is complete, tick when a timed one runs out.
constexpr double kPaceRewindMs = 3000;
// With a target of 200 characters, 160 typed still leaves enough; the 161st makes typeOne append
// more text.
constexpr std::size_t kTimeModeReserve = 40;
}  // namespace


// The same mark twice types the accent alone. A different mark replaces the waiting one, which is
// then never typed.
void AppStore::pressDeadKey(char32_t mark) {
  if (s_.status == Status::Finished) return;
  if (deadMark_ == mark) {
    deadMark_ = 0;
    typeOne(spacingFormOf(mark));
    return;
  }
  deadMark_ = mark;
}

void AppStore::type(char32_t ch) {
  if (s_.status == Status::Finished) return;
  if (const char32_t mark = std::exchange(deadMark_, 0)) {
    // This can be two characters, the accent and then ch, each logged as its own keystroke. If the
    // first ends the test, typeOne ignores the second.
    for (char32_t c : afterDeadKey(mark, ch)) typeOne(c);
    return;
  }
  typeOne(ch);
}

void AppStore::typeOne(char32_t ch) {
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  // Comes before the status check: a paused session is Running again after this, so it is not
  // taken for a new one and keeps its startTime.
  leavePause(now, PaceRewind::Yes);
  if (s_.status != Status::Running) {
    set(Field::StartTime, s_.startTime, std::optional<double>(now));
    set(Field::Status, s_.status, Status::Running);
    set(Field::PaceRewindMs, s_.paceRewindMs, 0.0);
  }
  const std::size_t index = s_.typedLength;
  const char32_t expected = index < s_.target.size() ? s_.target[index] : 0;
  // While errors remain, even a matching character is one. Typing "cxa" for "cat" leaves
  // typedLength at 1 and errors at "xa".
  const bool correct = s_.errors.empty() && index < s_.target.size() && ch == expected;
  s_.keystrokes.push_back({now - *s_.startTime - s_.pausedMs, index, expected, ch, correct});
  mark(Field::Keystrokes);
  if (correct) {
    ++s_.typedLength;
    mark(Field::Typed);
  } else {
    s_.errors.push_back(ch);
    mark(Field::Errors);
  }
  const Mode mode = s_.settings.mode;
  if (mode == Mode::Time && s_.typedLength + kTimeModeReserve > s_.target.size()) {
    const GeneratedText more = services_.texts.build(s_.settings, {});
    s_.target.reserve(s_.target.size() + 1 + more.target.size());
    s_.target += U' ';
    s_.target += more.target;
    mark(Field::Target);
  }
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  set(Field::LastInputMs, s_.lastInputMs, now);
  if ((mode == Mode::CodeLab || mode == Mode::Bible) && services_.sections) services_.sections->scheduleResumeSave();
  // A mistyped last character keeps the test open until it is corrected.
  if (mode != Mode::Time && s_.errors.empty() && s_.typedLength == s_.target.size())
    finish(now - *s_.startTime - s_.pausedMs);
}

bool AppStore::deleteGuard() const {
  return s_.status == Status::Finished || (s_.typedLength == 0 && s_.errors.empty());
}

// Paused at 10,000 and left at 14,000, the session gains 4,000 in pausedMs. The sum reads
// pauseStart, so clearing it comes afterwards.
void AppStore::leavePause(double now, PaceRewind rewind) {
  if (s_.status != Status::Paused || !s_.pauseStart) return;
  set(Field::Status, s_.status, Status::Running);
  set(Field::PausedMs, s_.pausedMs, s_.pausedMs + (now - *s_.pauseStart));
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  // The rewind adds up: two pauses left by typing or resuming give 6,000. Leaving one by a
  // deletion adds nothing.
  if (rewind == PaceRewind::Yes) set(Field::PaceRewindMs, s_.paceRewindMs, s_.paceRewindMs + kPaceRewindMs);
}

void AppStore::noteDeletion(std::size_t removed) {
  const double now = services_.clock.monotonicMs();
  // Has to come before the time below is worked out, or the pause would count in it.
  leavePause(now, PaceRewind::No);
  if (!s_.corrections) s_.corrections.emplace();
  const double at = s_.startTime ? now - *s_.startTime - s_.pausedMs : 0;
  // Limited before the cast, so a huge count stays at the 32-bit maximum and does not wrap.
  s_.corrections->push_back({at, std::uint32_t(std::min<std::size_t>(removed, UINT32_MAX))});
  mark(Field::Backspaces);
  set(Field::LastInputMs, s_.lastInputMs, now);
}

void AppStore::backspace() {
  if (std::exchange(deadMark_, 0)) return;  // cancels the accent, as compose does
  if (deleteGuard()) return;
  Batch batch(*this);
  // Errors stand after the accepted text, so they go first.
  if (!s_.errors.empty()) {
    s_.errors.pop_back();
    mark(Field::Errors);
  } else {
    --s_.typedLength;
    mark(Field::Typed);
  }
  noteDeletion(1);
}

// With errors present, only they are removed. Otherwise it goes back over blanks and then one
// word: after "one two " typedLength falls from 8 to 4.
void AppStore::backspaceWord() {
  if (deleteGuard()) return;
  Batch batch(*this);
  std::size_t removed = s_.errors.size();
  if (!s_.errors.empty()) {
    s_.errors.clear();
    mark(Field::Errors);
  } else {
    std::size_t n = s_.typedLength;
    while (n > 0 && isWhiteSpace(s_.target[n - 1])) --n;
    while (n > 0 && !isWhiteSpace(s_.target[n - 1])) --n;
    removed = s_.typedLength - n;
    s_.typedLength = n;
    mark(Field::Typed);
  }
  noteDeletion(removed);
}

void AppStore::typeIndent() {
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  // Counted beforehand, because typing moves typedLength along.
  std::size_t blanks = 0;
  for (std::size_t i = s_.typedLength; i < s_.target.size() && s_.target[i] == U' '; ++i) ++blanks;
  for (std::size_t i = 0; i < blanks && s_.status != Status::Finished; ++i) type(U' ');
}

// --- clock ---

void AppStore::tick() {
  // Checked first, since the test is Finished by now and the next line would return.
  if (s_.autoNextAt && services_.clock.monotonicMs() >= *s_.autoNextAt) return newTest();
  if (s_.status != Status::Running || !s_.startTime) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  const Mode mode = s_.settings.mode;
  // The pause starts at this tick, so the idle time before it still counts as active.
  if (isLabMode(mode) && now - s_.lastInputMs >= kIdlePauseMs) {
    set(Field::Status, s_.status, Status::Paused);
    set(Field::PauseStart, s_.pauseStart, std::optional<double>(now));
    if (services_.sections) services_.sections->saveResumeNow();
    return;
  }
  const double active = now - *s_.startTime - s_.pausedMs;
  if (mode == Mode::Time) {
    set(Field::SecondsLeft, s_.secondsLeft, std::max(0.0, s_.settings.timeOption - active / 1000.0));
    set(Field::ElapsedMs, s_.elapsedMs, active);
    // The nominal length is passed on, because the tick may come somewhat after the limit.
    if (s_.secondsLeft <= 0) finish(s_.settings.timeOption * 1000.0);
  } else {
    set(Field::ElapsedMs, s_.elapsedMs, active);
  }
}

void AppStore::pauseTest() {
  if (s_.status != Status::Running) return;
  Batch batch(*this);
  set(Field::Status, s_.status, Status::Paused);
  set(Field::PauseStart, s_.pauseStart, std::optional<double>(services_.clock.monotonicMs()));
  if (services_.sections) services_.sections->saveResumeNow();
}

// Renews lastInputMs too; with the old value the next tick could find a lab session idle and pause
// it again.
void AppStore::resumeTest() {
  if (s_.status != Status::Paused || !s_.pauseStart) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  leavePause(now, PaceRewind::Yes);
  set(Field::LastInputMs, s_.lastInputMs, now);
}

// --- the end of a test ---

void AppStore::finish(double durationMs) {
  // Keeps a test from being counted twice in the key statistics and results.
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  Metrics m = computeMetrics(s_.target, s_.typed(), s_.keystrokes, durationMs);
  TestResult r;
  static_cast<Metrics&>(r) = std::move(m);
  r.timestamp = services_.clock.wallMs();
  r.mode = modeId(s_.settings.mode);
  r.modeLabel = s_.modeLabel;
  r.language = s_.language;
  r.invalid = isInvalidResult(durationMs, s_.keystrokes.size(), r.wpm);
  r.repeated = s_.lastWasRepeat;

  KeyStatsMap stats = updateKeyStats(s_.keyStats, s_.keystrokes);
  // An invalid result never becomes the best, and an equal one does not count as a change.
  const int best = !r.invalid && r.wpm > s_.personalBest ? r.wpm : s_.personalBest;
  const bool bestChanged = best != s_.personalBest;

  set(Field::Status, s_.status, Status::Finished);
  set(Field::Result, s_.result, std::optional<TestResult>(r));
  set(Field::TrainingChars, s_.trainingChars, pickTrainingChars(stats));
  set(Field::KeyStats, s_.keyStats, std::move(stats));
  set(Field::PersonalBest, s_.personalBest, best);
  set(Field::DurationMs, s_.durationMs, durationMs);
  s_.sessionResults.push_back(r);
  mark(Field::SessionResults);
  if (s_.settings.mode == Mode::Practice && s_.screen == ScreenId::Practice)
    set(Field::AutoNextAt, s_.autoNextAt, std::optional<double>(services_.clock.monotonicMs() + kPracticeAutoNextMs));

  persist("keyStats", keyStatsToJson(s_.keyStats));
  if (bestChanged) persist("personalBest", s_.personalBest);
  // A test that ends without a keystroke is not handed to the results service.
  if (!s_.keystrokes.empty() && services_.results)
    services_.results->addResult(r, {s_.target, s_.keystrokes, s_.corrections});
  if (s_.settings.mode == Mode::CodeLab) persist("resume:source", nullptr);
  if (s_.settings.mode == Mode::Bible) persist("resume:bible", nullptr);
}

}  // namespace quillow
