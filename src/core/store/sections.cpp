// SPDX-License-Identifier: GPL-3.0-or-later
// The four sections and their parked sessions; the practice texts installed as the session.
#include <algorithm>

#include "bible/books.hpp"
#include "bible/lab.hpp"
#include "bible/text.hpp"
#include "formats/json_forms.hpp"
#include "practice/lessons.hpp"
#include "settings/modes.hpp"
#include "store/app_store.hpp"

#include "practice/practice_stats.hpp"

namespace quillow {

// Moves the one live session between four slots (typing, practice, code lab and Bible) and
// installs practice and Bible texts as the live session. The enter and exit methods go through
// switchSection, which copies the live session into the slot it leaves, then restores the session
// parked in the target slot or starts a fresh one. Corrections, pace rewind and session results
// are not part of a Session, so they travel beside it in parkedExtras_ under the same slot index.
// resumeWrite picks what of the live session goes to the preferences.
SessionSnapshot snapshotOf(const StoreState& s) { return {static_cast<const Session&>(s), s.settings.mode}; }

// Works on its own copy, so the live session keeps running. A running copy saved at 5,000 gets a
// pause start of 5,000; one already paused at 3,000 keeps 3,000, so its real pause is not cut
// short.
SessionSnapshot pausedForLater(SessionSnapshot snap, double pausedAt) {
  if (snap.status == Status::Running) {
    snap.status = Status::Paused;
    snap.pauseStart = pausedAt;
  }
  return snap;
}

// Gives the preference key and the record to write, or nothing. A finished test gives nothing, so
// a delayed save cannot put back the record that finish has just overwritten with null.
std::optional<std::pair<std::string, ResumeRecord>> resumeWrite(const StoreState& s, double now) {
  if (s.status == Status::Finished) return std::nullopt;
  const Mode mode = s.settings.mode;
  if (mode == Mode::CodeLab && s.currentSource)
    return std::pair{std::string("resume:source"), ResumeRecord{pausedForLater(snapshotOf(s), now), *s.currentSource}};
  if (mode == Mode::Bible && s.currentBible)
    return std::pair{std::string("resume:bible"), ResumeRecord{pausedForLater(snapshotOf(s), now), *s.currentBible}};
  return std::nullopt;
}

// Every mode without a section of its own shares the Typing slot, so going from one of them to
// another parks nothing.
AppStore::Slot AppStore::slotOf(Mode mode) {
  switch (mode) {
    case Mode::Practice: return Slot::Practice;
    case Mode::CodeLab: return Slot::CodeLab;
    case Mode::Bible: return Slot::Bible;
    default: return Slot::Typing;
  }
}

// Returns the optional itself, so the caller can both fill the slot and test whether it holds a
// session.
std::optional<SessionSnapshot>& AppStore::slot(Slot slot) {
  switch (slot) {
    case Slot::Practice: return s_.savedPractice;
    case Slot::CodeLab: return s_.savedSource;
    case Slot::Bible: return s_.savedBible;
    case Slot::Typing: break;
  }
  return s_.savedTyping;
}

namespace {
// The index is a Slot value cast to int: this list and the Slot enumerators must keep the same
// order.
Field slotField(int slot) {
  constexpr Field fields[] = {Field::SavedTyping, Field::SavedPractice, Field::SavedSource, Field::SavedBible};
  return fields[slot];
}
}  // namespace

// freshStart runs only when nothing is parked for the target section, and after the mode and
// screen are already set.
void AppStore::switchSection(Mode mode, ScreenId screen, void (AppStore::*freshStart)()) {
  Batch batch(*this);
  leavePastTest();
  // Comes before the parking and restoring below, because resumeWrite chooses its key and record
  // by the mode of the live state.
  if (services_.sections) services_.sections->saveResumeNow();
  const Slot from = slotOf(s_.settings.mode);
  const Slot to = slotOf(mode);
  // Within one slot only the screen changes. With Mode::Quotes live, exitToTyping lands here and
  // the mode stays Quotes, not Time.
  if (from == to) {
    set(Field::Screen, s_.screen, screen);
    return;
  }
  // The status is parked as it stands, Running included; restore decides on the way back whether
  // an idle lab session has to be paused.
  slot(from) = snapshotOf(s_);
  mark(slotField(static_cast<int>(from)));
  parkedExtras_[static_cast<std::size_t>(from)] = {s_.corrections, s_.paceRewindMs, s_.sessionResults};

  // The slot is not emptied by a restore. It keeps the old copy until the section is left again
  // and the copy is overwritten.
  if (const std::optional<SessionSnapshot>& parked = slot(to)) {
    restore(*parked, parkedExtras_[static_cast<std::size_t>(to)]);
    set(Field::Screen, s_.screen, screen);
    persist("settings", settingsToJson(s_.settings));
    return;
  }
  Settings next = s_.settings;
  next.mode = mode;
  set(Field::Settings, s_.settings, std::move(next));
  set(Field::Screen, s_.screen, screen);
  persist("settings", settingsToJson(s_.settings));
  (this->*freshStart)();
}

// Only the mode comes from the snapshot; the other settings stay as they are now, even if they
// changed while the session was parked.
void AppStore::restore(const SessionSnapshot& snap, const ParkedExtras& extras) {
  Settings next = s_.settings;
  next.mode = snap.mode;
  set(Field::Settings, s_.settings, std::move(next));
  // Must precede the idle check, which reads the restored status and last input. With the last
  // input at 10,000 and a return at 60,000, the pause starts at 13,000.
  assignSession(snap);
  set(Field::Backspaces, s_.corrections, extras.corrections);
  set(Field::PaceRewindMs, s_.paceRewindMs, extras.paceRewindMs);
  set(Field::SessionResults, s_.sessionResults, extras.sessionResults);
  // A lab session that went idle while parked pauses as of the moment its idle limit was
  // reached, so the time spent in another section is not counted as typing time.
  if (s_.status == Status::Running && isLabMode(snap.mode) &&
      services_.clock.monotonicMs() - s_.lastInputMs >= kIdlePauseMs) {
    set(Field::Status, s_.status, Status::Paused);
    set(Field::PauseStart, s_.pauseStart, std::optional<double>(s_.lastInputMs + kIdlePauseMs));
  }
}

// Copies member by member so that each one marks its own field. A snapshot arrives here as its
// Session base, so its mode is not copied; restore sets that.
void AppStore::assignSession(const Session& next) {
  // The text, the typed length and the keystrokes are marked without comparing them.
  const auto replace = [&](Field field, auto member) {
    s_.*member = next.*member;
    mark(field);
  };
  const auto assign = [&](Field field, auto member) { set(field, s_.*member, next.*member); };
  replace(Field::Target, &Session::target);
  replace(Field::Typed, &Session::typedLength);
  assign(Field::Errors, &Session::errors);
  replace(Field::Keystrokes, &Session::keystrokes);
  assign(Field::StartTime, &Session::startTime);
  assign(Field::DurationMs, &Session::durationMs);
  assign(Field::SecondsLeft, &Session::secondsLeft);
  assign(Field::ElapsedMs, &Session::elapsedMs);
  assign(Field::TextOrigin, &Session::quoteAuthor);
  assign(Field::TextOrigin, &Session::filePath);
  assign(Field::TextOrigin, &Session::chapterTitle);
  assign(Field::Language, &Session::language);
  assign(Field::ModeLabel, &Session::modeLabel);
  assign(Field::Status, &Session::status);
  assign(Field::Result, &Session::result);
  assign(Field::LastWasRepeat, &Session::lastWasRepeat);
  assign(Field::PausedMs, &Session::pausedMs);
  assign(Field::PauseStart, &Session::pauseStart);
  assign(Field::LastInputMs, &Session::lastInputMs);
  assign(Field::VerseMarks, &Session::verseMarks);
}

void AppStore::enterPractice() { switchSection(Mode::Practice, ScreenId::Practice, &AppStore::startStoredPractice); }
void AppStore::exitToTyping() { switchSection(Mode::Time, ScreenId::Typing, &AppStore::newTest); }
void AppStore::enterCodeLab() { switchSection(Mode::CodeLab, ScreenId::CodeLab, &AppStore::newTest); }
void AppStore::enterBible() {
  // Asked for before the switch, since the switch may end in openStoredBibleChapter, which
  // requests a chapter straight away.
  if (services_.sections) services_.sections->loadBibleText();
  switchSection(Mode::Bible, ScreenId::Bible, &AppStore::openStoredBibleChapter);
}

// Only passes the request on to the service and installs nothing itself; an unknown book is
// ignored.
void AppStore::openBibleChapter(const std::string& book, int chapter) {
  if (!bibleBook(book) || !services_.sections) return;
  services_.sections->openBibleChapter(book, chapter);
}

void AppStore::installBibleChapter(const BibleRef& chapter, std::u32string text, std::vector<VerseMark> marks) {
  if (!bibleBook(chapter.book)) return;
  Batch batch(*this);
  leavePastTest();
  set(Field::CurrentBible, s_.currentBible, std::optional<BibleRef>(chapter));
  Settings next = s_.settings;
  next.mode = Mode::Bible;
  next.bibleBook = chapter.book;
  next.bibleChapter = chapter.chapter;
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  GeneratedText installed;
  // Without a text the notice becomes the target, and the verse marks are dropped because there
  // are no verses for them to point into.
  if (text.empty()) {
    installed.target = kChapterUnavailable;
    marks.clear();
  } else {
    installed.target = std::move(text);
  }
  installed.language = "bible";
  installed.modeLabel = chapterLabel(chapter.book, chapter.chapter);
  installText(std::move(installed), ScreenId::Bible);
  set(Field::TextOrigin, s_.chapterTitle, chapterCaption(chapter.book, chapter.chapter));
  set(Field::VerseMarks, s_.verseMarks, std::move(marks));
  set(Field::BibleTab, s_.bibleTab, std::string("type"));
}

// Hiding the section while it is on screen also leaves it through exitToTyping, which parks the
// chapter session.
void AppStore::toggleBibleVisible() {
  Batch batch(*this);
  const bool visible = !s_.settings.bibleVisible;
  updateSettings(Json{{"bibleVisible", visible}});
  if (!visible && s_.screen == ScreenId::Bible) exitToTyping();
}

// Drops the countdown set by finish unless the finished practice test is still on its screen. Left
// standing, it would make tick call newTest over whatever session is live by then.
void AppStore::settleAutoNext() {
  if (!s_.autoNextAt) return;
  if (s_.status == Status::Finished && s_.settings.mode == Mode::Practice && s_.screen == ScreenId::Practice) return;
  set(Field::AutoNextAt, s_.autoNextAt, std::optional<double>{});
}

void AppStore::startStoredPractice() { startPractice(s_.settings.practiceLesson, s_.settings.practiceKind); }

void AppStore::openStoredBibleChapter() {
  if (!services_.sections) return;
  // The chapter last installed wins; the one in the settings serves only while there is none.
  const BibleRef ref = s_.currentBible.value_or(BibleRef{s_.settings.bibleBook, s_.settings.bibleChapter});
  services_.sections->openBibleChapter(ref.book, ref.chapter);
}

void AppStore::startPractice(int lesson, const std::string& kind) {
  Batch batch(*this);
  // The clamped number is also the one stored, so a lesson of -1 is saved as 0.
  const int id = std::clamp(lesson, 0, kLessonCount - 1);
  Settings next = s_.settings;
  next.mode = Mode::Practice;
  next.practiceLesson = id;
  next.practiceKind = kind;
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  GeneratedText text;
  // The parameter named lesson hides the method, hence this->.
  text.target = practiceText(services_.texts.words(s_.settings.language), this->lesson(id), kind, services_.texts.random());
  text.language = "practice";
  text.modeLabel = lessonLabel(id, kind);
  installText(std::move(text), ScreenId::Practice);
}

// Layouts are compared by pointer: an equal layout in another object still rebuilds the course.
void AppStore::setKeyboard(std::shared_ptr<const KeyboardLayout> layout) {
  if (!layout || layout == s_.keyboard) return;
  Batch batch(*this);
  // Rebuilt before the redraw below, because startPractice reads the course through lesson().
  s_.course = std::make_shared<const std::vector<Lesson>>(lessonsFor(*layout));
  set(Field::Keyboard, s_.keyboard, std::move(layout));
  // A lesson's text not begun yet is drawn again on the new layout's keys.
  if (s_.screen == ScreenId::Practice && s_.settings.mode == Mode::Practice && s_.status == Status::Idle &&
      s_.keystrokes.empty() && lessonOfLabel(s_.modeLabel))
    startPractice(s_.settings.practiceLesson, s_.settings.practiceKind);
}

// The clamp covers the id alone; the course must be set and hold kLessonCount lessons.
const Lesson& AppStore::lesson(int id) const {
  return (*s_.course)[static_cast<std::size_t>(std::clamp(id, 0, kLessonCount - 1))];
}

// Leaves the stored lesson and kind alone, so startStoredPractice still goes back to them
// afterwards.
void AppStore::startPracticeText(const std::u32string& text, const std::string& label) {
  Batch batch(*this);
  Settings next = s_.settings;
  next.mode = Mode::Practice;
  set(Field::Settings, s_.settings, std::move(next));
  GeneratedText installed;
  installed.target = text;
  installed.language = "practice";
  installed.modeLabel = modeLabel(modeId(Mode::Practice), label);
  installText(std::move(installed), ScreenId::Practice);
}

}  // namespace quillow
