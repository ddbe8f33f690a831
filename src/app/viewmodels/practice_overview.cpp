// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/practice_overview.hpp"

#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "navigation/screens.hpp"
#include "qt_strings.hpp"

namespace quillow {

// Brings together what the practice screen shows from two sources: the session, followed field by
// field in onSession, and the stored results, which reload reads and showRows reduces to lesson
// statistics. Each refresh method rebuilds one part, and onSession calls those whose fields
// changed. The lesson list and the verdict draw on both sources, so they are refreshed from either
// side. The actions at the end only hand commands to the store's core.
PracticeOverview::PracticeOverview(QObject* parent) : QObject(parent) {}

void PracticeOverview::classBegin() {
  store_ = facadesOf(this).store;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &PracticeOverview::onSession);
}

void PracticeOverview::componentComplete() {
  if (!store_) return;
  // What the session alone can give is filled in first. The stored results come through showRows,
  // which refreshes the lessons and the verdict again with the statistics.
  refreshProblemKeys();
  refreshFigures();
  refreshNextKey();
  refreshLessons();
  refreshVerdict();
  reload();
}

// Needs store_ to be set: callers check it first, or are reached only by way of such a check or of
// onSession, which is connected only when there is a store.
const StoreState& PracticeOverview::state() const { return store_->state(); }

PracticeGoals PracticeOverview::goals() const {
  if (!store_) return {};
  return {state().settings.practiceWpmGoal, state().settings.practiceAccGoal};
}

int PracticeOverview::lesson() const { return store_ ? lessonAt(state().settings.practiceLesson).id : 0; }
const Lesson& PracticeOverview::currentLesson() const { return store_ ? store_->core().lesson(lesson()) : lessonAt(0); }
// The stored kind names, "keys" and "words"; any other name reads as "keys".
PracticeOverview::Kind PracticeOverview::kind() const {
  return store_ && state().settings.practiceKind == "words" ? Words : Keys;
}
// Made anew on each call. The title, the keys and the best all go through it, so they speak of the
// same lesson.
PracticeHead PracticeOverview::head() const {
  if (!store_) return practiceHead({}, 0);
  return practiceHead(state().modeLabel, state().settings.practiceLesson, *state().course);
}

QString PracticeOverview::lessonTitle() const { return qstr(head().title); }

QString PracticeOverview::lessonKeys() const {
  QStringList keys;
  for (char32_t c : head().keys) keys.append(QString::fromUcs4(&c, 1));
  return keys.join(QLatin1Char(' '));
}

// A head without a lesson gives an empty best. The id serves directly as an index, so it has to
// lie within stats_.lessons.
LessonBest PracticeOverview::currentBest() const {
  const std::optional<int> id = head().lesson;
  return id ? stats_.lessons[std::size_t(*id)] : LessonBest{};
}

// Before the first key of a run its figures are neither met nor missed.
bool PracticeOverview::started() const {
  return store_ && (state().status != Status::Idle || !state().keystrokes.empty());
}

// Reaching the goal exactly is enough: with a goal of 40, 40 wpm is Met and 39 is Missed.
PracticeOverview::Look PracticeOverview::wpmLook() const {
  return !started() ? Neutral : figures_.wpm >= goals().wpm ? Met : Missed;
}

PracticeOverview::Look PracticeOverview::accLook() const {
  return !started() ? Neutral : figures_.accuracy >= goals().acc ? Met : Missed;
}

// A verdict needs the finished status and a result; finished without a result gives the hint.
PracticeOverview::LineKind PracticeOverview::line() const {
  if (!store_) return HintLine;
  if (state().status == Status::Finished && state().result) return VerdictLine;
  return state().status == Status::Paused ? PausedLine : HintLine;
}

QString PracticeOverview::lineText() const {
  switch (line()) {
    case VerdictLine: return qstr(verdict_.text);
    case PausedLine: return QString::fromUtf8(kPausedLine);
    case HintLine: break;
  }
  return QString::fromUtf8(kTypeHintLine);
}

bool PracticeOverview::canGoNext() const {
  // Has to come first, as the next line reads the result without checking that there is one.
  if (!passed()) return false;
  const auto id = lessonOfLabel(state().result->modeLabel);
  // Ids count from 0, so the last lesson is kLessonCount - 1: of 10 lessons, 8 can go on and 9
  // cannot.
  return id && *id < kLessonCount - 1;
}

void PracticeOverview::onSession(const FieldSet& f) {
  const bool status = has(f, Field::Status);
  if (status) {
    // Only a finish adds a stored result; reading at the other changes would find the same rows
    // and put their work next to the keystroke that starts a run.
    if (state().status == Status::Finished) reload();
  }
  // The best goes along with the lesson, because currentBest looks up whichever lesson the head
  // names.
  if (has(f, Field::Settings) || has(f, Field::Keyboard) || has(f, Field::ModeLabel)) {
    emit lessonChanged();
    emit bestChanged();
  }
  if (has(f, Field::Settings)) {
    emit goalsChanged();
    refreshLessons();
  }
  // Settings belong here because wpmLook and accLook compare the figures with the goals kept
  // there.
  if (status || has(f, Field::Typed) || has(f, Field::Keystrokes) || has(f, Field::ElapsedMs) ||
      has(f, Field::Target) || has(f, Field::Result) || has(f, Field::Settings))
    refreshFigures();
  // At a finish the read started above may not have answered yet, so this verdict may rest on the
  // earlier statistics; showRows works it out again.
  if (status || has(f, Field::Result) || has(f, Field::Settings)) refreshVerdict();
  if (status || has(f, Field::Typed) || has(f, Field::Errors) || has(f, Field::Target)) refreshNextKey();
  if (has(f, Field::KeyStats)) refreshProblemKeys();
  if (has(f, Field::AutoNextAt)) emit autoNextPendingChanged();
}

void PracticeOverview::refreshProblemKeys() {
  const std::vector<WeakKey> keys = quillow::problemKeys(state().keyStats);
  problemKeys_.reset(state().keyStats, keys.size());
  // Kept beside the model so that drillProblemKeys drills the keys found here.
  problemChars_.clear();
  for (const WeakKey& k : keys) problemChars_.push_back(k.ch);
  emit problemKeysChanged();
}

void PracticeOverview::reload() {
  if (!store_) return;
  store_->services().readResults(screenInfo(ScreenId::Practice).resultRows, this,
                                 [this](std::vector<TestResult> rows) { showRows(std::move(rows)); });
}

void PracticeOverview::showRows(std::vector<TestResult> rows) {
  // Comes first, since the chart, the lessons and the verdict below all draw on it.
  stats_ = lessonStats(rows);
  chart_ = SpeedSeries::fromNewestFirst(stats_.rows);
  refreshLessons();
  refreshVerdict();
  emit statsChanged();
  emit bestChanged();
}

void PracticeOverview::refreshLessons() {
  if (!store_) return;
  lessons_.setCourse(state().course);
  lessons_.update(stats_, goals(), lesson());
}

void PracticeOverview::refreshFigures() {
  const StoreState& s = state();
  LiveFigures next = liveFigures(s.target, s.typed(), s.keystrokes, s.elapsedMs);
  // The result's numbers replace the live ones, so the figures agree with the verdict, which is
  // judged from the same result.
  if (s.status == Status::Finished && s.result) {
    next.wpm = s.result->wpm;
    next.accuracy = s.result->accuracy;
  }
  figures_ = next;
  emit figuresChanged();
}

void PracticeOverview::refreshVerdict() {
  const StoreState& s = state();
  if (s.status == Status::Finished && s.result) {
    const auto id = lessonOfLabel(s.result->modeLabel);
    // After a reload stats_ may already hold this very run, so the result goes to bestBefore
    // instead of being compared with the lesson's best, which could be the run itself.
    const LessonBest before = id ? bestBefore(stats_, *id, *s.result) : LessonBest{};
    verdict_ = verdictFor(s.result->wpm, s.result->accuracy, goals(), before);
  } else {
    verdict_ = {};
  }
  emit lineChanged();
}

void PracticeOverview::refreshNextKey() {
  const StoreState& s = state();
  QString next;
  // With 3 characters typed of 10, the next key is target[3]; the length check keeps that index
  // inside the text. While an error stands, or once the run is finished, there is no next key.
  if (s.status != Status::Finished && s.errors.empty() && s.typedLength < s.target.size()) {
    const char32_t c = s.target[s.typedLength];
    next = QString::fromUcs4(&c, 1);
  }
  if (next == nextKey_) return;
  nextKey_ = next;
  emit nextKeyChanged();
}

void PracticeOverview::startLesson(int id) {
  if (store_) store_->core().startPractice(id, state().settings.practiceKind);
}

void PracticeOverview::setKind(Kind kind) {
  // Choosing a kind starts the current lesson again with it; kind() goes on reading the settings.
  if (store_) store_->core().startPractice(lesson(), kind == Words ? "words" : "keys");
}

void PracticeOverview::restart() {
  if (store_) store_->core().restartTest();
}

void PracticeOverview::newText() {
  if (store_) store_->core().startPractice(lesson(), state().settings.practiceKind);
}

void PracticeOverview::nextLesson() {
  // Goes by the lesson in the settings, where canGoNext goes by the finished result's label, and
  // does not ask for a pass itself.
  if (store_ && lesson() < kLessonCount - 1) store_->core().startPractice(lesson() + 1, state().settings.practiceKind);
}

void PracticeOverview::drillProblemKeys() {
  if (!store_ || problemChars_.empty()) return;
  store_->core().startPracticeText(weakKeyDrill(problemChars_, store_->services().random(), 28, *state().keyboard), kWeakKeysLabel);
}

void PracticeOverview::setWpmGoal(const QString& entry) {
  // Sends this one setting only. The looks and the verdict follow once the change comes back
  // through onSession.
  if (store_) store_->core().updateSettings(Json{{"practiceWpmGoal", wpmGoalFromEntry(entry.toStdString())}});
}

void PracticeOverview::setAccGoal(const QString& entry) {
  if (store_) store_->core().updateSettings(Json{{"practiceAccGoal", accGoalFromEntry(entry.toStdString())}});
}

}  // namespace quillow
