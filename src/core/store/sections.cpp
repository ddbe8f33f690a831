// The four sections and their parked sessions; the practice texts installed as the session.
#include <algorithm>

#include "bible/books.hpp"
#include "bible/lab.hpp"
#include "bible/text.hpp"
#include "formats/json_forms.hpp"
#include "practice/lessons.hpp"
#include "settings/modes.hpp"
#include "store/app_store.hpp"

namespace quillow {

SessionSnapshot snapshotOf(const StoreState& s) {
  SessionSnapshot snap;
  snap.mode = s.settings.mode;
  snap.target = s.target;
  snap.typedLength = s.typedLength;
  snap.errors = s.errors;
  snap.keystrokes = s.keystrokes;
  snap.startTime = s.startTime;
  snap.durationMs = s.durationMs;
  snap.timeLeft = s.timeLeft;
  snap.elapsedMs = s.elapsedMs;
  snap.meta = s.meta;
  snap.language = s.language;
  snap.modeLabel = s.modeLabel;
  snap.status = s.status;
  snap.result = s.result;
  snap.lastWasRepeat = s.lastWasRepeat;
  snap.pausedMs = s.pausedMs;
  snap.pauseStart = s.pauseStart;
  snap.lastInputMs = s.lastInputMs;
  snap.verseMarks = s.verseMarks;
  return snap;
}

SessionSnapshot pausedForLater(SessionSnapshot snap, double pausedAt) {
  if (snap.status == Status::Running) {
    snap.status = Status::Paused;
    snap.pauseStart = pausedAt;
  }
  return snap;
}

std::optional<std::pair<std::string, Json>> resumeWrite(const StoreState& s, double now) {
  if (s.status == Status::Finished) return std::nullopt;
  const std::string& mode = s.settings.mode;
  if (mode == "source" && s.currentSource)
    return std::pair{std::string("resume:source"),
                     resumeRecordToJson({pausedForLater(snapshotOf(s), now), *s.currentSource})};
  if (mode == "bible" && s.currentBible)
    return std::pair{std::string("resume:bible"),
                     resumeRecordToJson({pausedForLater(snapshotOf(s), now), *s.currentBible})};
  return std::nullopt;
}

AppStore::Slot AppStore::slotOf(std::string_view mode) {
  if (mode == "practice") return Slot::Practice;
  if (mode == "source") return Slot::Source;
  if (mode == "bible") return Slot::Bible;
  return Slot::Typing;
}

std::optional<SessionSnapshot>& AppStore::slot(Slot slot) {
  switch (slot) {
    case Slot::Practice: return s_.savedPractice;
    case Slot::Source: return s_.savedSource;
    case Slot::Bible: return s_.savedBible;
    case Slot::Typing: break;
  }
  return s_.savedTyping;
}

namespace {
Field slotField(int slot) {
  constexpr Field fields[] = {Field::SavedTyping, Field::SavedPractice, Field::SavedSource, Field::SavedBible};
  return fields[slot];
}
}  // namespace

void AppStore::switchSection(const char* mode, const char* screen, void (AppStore::*freshStart)()) {
  Batch batch(*this);
  leavePastTest();
  if (services_.sections) services_.sections->saveResumeNow();
  const Slot from = slotOf(s_.settings.mode);
  const Slot to = slotOf(mode);
  if (from == to) {
    set(Field::Screen, s_.screen, std::string(screen));
    return;
  }
  slot(from) = snapshotOf(s_);
  mark(slotField(static_cast<int>(from)));
  parkedExtras_[static_cast<std::size_t>(from)] = {s_.corrections, s_.paceRewindMs, s_.sessionResults};

  if (const std::optional<SessionSnapshot>& parked = slot(to)) {
    restore(*parked, parkedExtras_[static_cast<std::size_t>(to)]);
    set(Field::Screen, s_.screen, std::string(screen));
    persist("settings", settingsToJson(s_.settings));
    return;
  }
  Settings next = s_.settings;
  next.mode = mode;
  set(Field::Settings, s_.settings, std::move(next));
  set(Field::Screen, s_.screen, std::string(screen));
  persist("settings", settingsToJson(s_.settings));
  (this->*freshStart)();
}

void AppStore::restore(const SessionSnapshot& snap, const ParkedExtras& extras) {
  Settings next = s_.settings;
  next.mode = snap.mode;
  set(Field::Settings, s_.settings, std::move(next));
  s_.target = snap.target;
  mark(Field::Target);
  s_.typedLength = snap.typedLength;
  mark(Field::Typed);
  set(Field::Errors, s_.errors, snap.errors);
  s_.keystrokes = snap.keystrokes;
  mark(Field::Keystrokes);
  set(Field::StartTime, s_.startTime, snap.startTime);
  set(Field::DurationMs, s_.durationMs, snap.durationMs);
  set(Field::TimeLeft, s_.timeLeft, snap.timeLeft);
  set(Field::ElapsedMs, s_.elapsedMs, snap.elapsedMs);
  set(Field::Meta, s_.meta, snap.meta);
  set(Field::Language, s_.language, snap.language);
  set(Field::ModeLabel, s_.modeLabel, snap.modeLabel);
  set(Field::Status, s_.status, snap.status);
  set(Field::Result, s_.result, snap.result);
  set(Field::LastWasRepeat, s_.lastWasRepeat, snap.lastWasRepeat);
  set(Field::PausedMs, s_.pausedMs, snap.pausedMs);
  set(Field::PauseStart, s_.pauseStart, snap.pauseStart);
  set(Field::LastInputMs, s_.lastInputMs, snap.lastInputMs);
  set(Field::VerseMarks, s_.verseMarks, snap.verseMarks);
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

void AppStore::enterPractice() { switchSection("practice", "practice", &AppStore::startStoredPractice); }
void AppStore::exitToTyping() { switchSection("time", "typing", &AppStore::newTest); }
void AppStore::enterCodeLab() { switchSection("source", "source", &AppStore::newTest); }
void AppStore::enterBible() {
  if (services_.sections) services_.sections->loadBibleText();
  switchSection("bible", "bible", &AppStore::openStoredBibleChapter);
}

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
  next.mode = "bible";
  next.bibleBook = chapter.book;
  next.bibleChapter = chapter.chapter;
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  GeneratedText installed;
  if (text.empty()) {
    installed.target = kChapterUnavailable;
    marks.clear();
  } else {
    installed.target = std::move(text);
  }
  installed.meta = chapterCaption(chapter.book, chapter.chapter);
  installed.language = "bible";
  installed.modeLabel = "bible " + *installed.meta;
  installText(std::move(installed), "bible");
  set(Field::VerseMarks, s_.verseMarks, std::move(marks));
  set(Field::BibleTab, s_.bibleTab, std::string("type"));
}

void AppStore::toggleBibleVisible() {
  Batch batch(*this);
  const bool visible = !s_.settings.bibleVisible;
  updateSettings(Json{{"bibleVisible", visible}});
  if (!visible && s_.screen == "bible") exitToTyping();
}

void AppStore::startStoredPractice() { startPractice(s_.settings.practiceLesson, s_.settings.practiceKind); }

void AppStore::openStoredBibleChapter() {
  if (!services_.sections) return;
  const BibleRef ref = s_.currentBible.value_or(BibleRef{s_.settings.bibleBook, s_.settings.bibleChapter});
  services_.sections->openBibleChapter(ref.book, ref.chapter);
}

void AppStore::startPractice(int lesson, const std::string& kind) {
  Batch batch(*this);
  const int id = std::clamp(lesson, 0, kLessonCount - 1);
  Settings next = s_.settings;
  next.mode = "practice";
  next.practiceLesson = id;
  next.practiceKind = kind;
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  GeneratedText text;
  text.target = practiceText(services_.texts.words(), id, kind, services_.texts.random());
  text.language = "practice";
  text.modeLabel = lessonLabel(id, kind);
  installText(std::move(text), "practice");
}

void AppStore::startPracticeText(const std::u32string& text, const std::string& label) {
  Batch batch(*this);
  Settings next = s_.settings;
  next.mode = "practice";
  set(Field::Settings, s_.settings, std::move(next));
  GeneratedText installed;
  installed.target = text;
  installed.language = "practice";
  installed.modeLabel = "practice " + label;
  installText(std::move(installed), "practice");
}

}  // namespace quillow
