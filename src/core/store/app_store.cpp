#include "store/app_store.hpp"

#include <algorithm>

#include "metrics/metrics.hpp"
#include "records/records_json.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace {
constexpr double kIdlePauseMs = 3000;
constexpr double kPaceRewindMs = 3000;
constexpr std::size_t kTimeModeReserve = 40;

bool isLabMode(const std::string& mode) { return mode == "source" || mode == "bible" || mode == "practice"; }
}  // namespace

const char* statusName(Status status) {
  switch (status) {
    case Status::Idle: return "idle";
    case Status::Running: return "running";
    case Status::Paused: return "paused";
    case Status::Finished: return "finished";
  }
  return "idle";
}

// Groups the writes of one action (and the actions it calls) into one notification.
class AppStore::Batch {
 public:
  explicit Batch(AppStore& store) : store_(store) { ++store_.batchDepth_; }
  ~Batch() {
    if (--store_.batchDepth_ == 0 && store_.changed_.any()) {
      const FieldSet changed = store_.changed_;
      store_.changed_.reset();
      if (store_.listener_) store_.listener_(changed);
    }
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  AppStore& store_;
};

AppStore::AppStore(StoreServices services) : services_(services) {}

template <typename T>
void AppStore::set(Field field, T& member, T value) {
  if (member == value) return;
  member = std::move(value);
  mark(field);
}

void AppStore::persist(const std::string& key, const Json& value) {
  if (services_.prefs) services_.prefs->setPreference(key, value);
}

BuilderContext AppStore::builderContext() const {
  return {s_.selectedTrainingChars.empty() ? s_.trainingChars : s_.selectedTrainingChars, s_.favorites};
}

std::string AppStore::sectionScreen() const {
  const std::string& mode = s_.settings.mode;
  if (mode == "source" || mode == "bible" || mode == "practice") return mode;
  return "typing";
}

// --- start-up ---

void AppStore::hydrate(const StoredPreferences& stored) {
  Batch batch(*this);
  Settings settings = settingsFromJson(stored.settings);
  if (isLabMode(settings.mode)) {
    settings.mode = "quotes";
    settings.quoteLength = "medium";
  }
  if (services_.appearance) {
    services_.appearance->applyTheme(settings.theme);
    services_.appearance->applyLayout(settings.layout);
  }
  set(Field::Settings, s_.settings, std::move(settings));
  set(Field::KeyStats, s_.keyStats, stored.keyStats);
  set(Field::TrainingChars, s_.trainingChars, pickTrainingChars(s_.keyStats));
  set(Field::Favorites, s_.favorites, stored.favorites);
  set(Field::PersonalBest, s_.personalBest, stored.personalBest);
  set(Field::TreeExpanded, s_.treeExpanded, stored.treeExpanded);
  // A resume record parks its test in the section's slot, so the first entry restores it.
  if (stored.resumeSource && std::holds_alternative<SourceRef>(stored.resumeSource->ref)) {
    set(Field::SavedSource, s_.savedSource, std::optional<SessionSnapshot>(stored.resumeSource->snap));
    set(Field::CurrentSource, s_.currentSource, std::optional<SourceRef>(std::get<SourceRef>(stored.resumeSource->ref)));
  }
  if (stored.resumeBible && std::holds_alternative<BibleRef>(stored.resumeBible->ref)) {
    set(Field::SavedBible, s_.savedBible, std::optional<SessionSnapshot>(stored.resumeBible->snap));
    set(Field::CurrentBible, s_.currentBible, std::optional<BibleRef>(std::get<BibleRef>(stored.resumeBible->ref)));
  }
  set(Field::Hydrated, s_.hydrated, true);
  GeneratedText first = services_.texts.build(s_.settings, {s_.trainingChars, s_.favorites});
  installText(std::move(first), "typing");
}

void AppStore::codeSamplesLoaded() {
  if (s_.settings.mode == "code" && s_.status == Status::Idle) newTest();
}

// --- settings and navigation ---

void AppStore::updateSettings(const Json& patch) {
  Batch batch(*this);
  Settings next = s_.settings;
  const auto applied = applySettingsPatch(next, patch, ModifiersMerge::Overlay);
  const auto has = [&](const char* key) { return std::find(applied.begin(), applied.end(), key) != applied.end(); };
  if (services_.appearance) {
    if (has("theme")) services_.appearance->applyTheme(next.theme);
    if (has("layout")) services_.appearance->applyLayout(next.layout);
  }
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  if (std::any_of(applied.begin(), applied.end(), isTextShapingKey)) newTest();
}

void AppStore::setScreen(const std::string& screen) {
  Batch batch(*this);
  set(Field::Screen, s_.screen, screen);
}

void AppStore::setSourceTab(const std::string& tab) {
  Batch batch(*this);
  set(Field::SourceTab, s_.sourceTab, tab);
}

void AppStore::setBibleTab(const std::string& tab) {
  Batch batch(*this);
  set(Field::BibleTab, s_.bibleTab, tab);
}

void AppStore::startAdaptive(const std::vector<char32_t>& chars) {
  Batch batch(*this);
  set(Field::SelectedTrainingChars, s_.selectedTrainingChars, chars);
  Settings next = s_.settings;
  next.mode = "adaptive";
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  newTest();
}

void AppStore::toggleFavorite(const FavoriteQuote& quote) {
  Batch batch(*this);
  std::vector<FavoriteQuote> next = s_.favorites;
  auto it = std::find_if(next.begin(), next.end(), [&](const FavoriteQuote& f) { return f.text == quote.text; });
  if (it != next.end()) next.erase(it);
  else next.push_back(quote);
  set(Field::Favorites, s_.favorites, std::move(next));
  persist("favorites", favoritesToJson(s_.favorites));
}

// --- installing texts ---

void AppStore::resetSession(bool keepResults) {
  if (s_.typedLength != 0) s_.typedLength = 0, mark(Field::Typed);
  set(Field::Errors, s_.errors, std::u32string{});
  if (!s_.keystrokes.empty()) s_.keystrokes.clear(), mark(Field::Keystrokes);
  set(Field::StartTime, s_.startTime, std::optional<double>{});
  set(Field::Status, s_.status, Status::Idle);
  set(Field::Result, s_.result, std::optional<TestResult>{});
  set(Field::DurationMs, s_.durationMs, 0.0);
  set(Field::ElapsedMs, s_.elapsedMs, 0.0);
  set(Field::PausedMs, s_.pausedMs, 0.0);
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  set(Field::LastInputMs, s_.lastInputMs, 0.0);
  set(Field::Backspaces, s_.backspaces, 0);
  set(Field::LastWasRepeat, s_.lastWasRepeat, false);
  if (!keepResults && !s_.sessionResults.empty()) s_.sessionResults.clear(), mark(Field::SessionResults);
}

void AppStore::installText(GeneratedText text, const std::string& screen) {
  s_.target = std::move(text.target);
  mark(Field::Target);
  set(Field::Meta, s_.meta, text.meta.value_or(std::string{}));
  set(Field::Language, s_.language, std::move(text.language));
  set(Field::ModeLabel, s_.modeLabel, std::move(text.modeLabel));
  set(Field::VerseMarks, s_.verseMarks, std::vector<VerseMark>{});
  resetSession(false);
  set(Field::TimeLeft, s_.timeLeft, static_cast<double>(s_.settings.timeOption));
  set(Field::Screen, s_.screen, screen);
}

void AppStore::newTest() {
  Batch batch(*this);
  if (!s_.sessionResults.empty()) s_.sessionResults.clear(), mark(Field::SessionResults);
  const std::string& mode = s_.settings.mode;
  if (mode == "bible") {
    if (services_.sections) {
      const BibleRef ref = s_.currentBible.value_or(BibleRef{s_.settings.bibleBook, s_.settings.bibleChapter});
      services_.sections->openBibleChapter(ref.book, ref.chapter);
    }
    return;
  }
  if (mode == "practice") {
    if (services_.sections) services_.sections->startPractice(s_.settings.practiceLesson, s_.settings.practiceKind);
    return;
  }
  if (mode == "source") {
    const bool anyFile = std::any_of(s_.projects.begin(), s_.projects.end(),
                                     [](const ProjectEntry& p) { return !p.files.empty(); });
    if (s_.currentSource && services_.sections) {
      services_.sections->openSourceFile(s_.currentSource->rootPath, s_.currentSource->rel);
    } else if (anyFile && services_.sections) {
      services_.sections->shuffleSource();
    } else {
      installText(services_.texts.build(s_.settings, {}), "source");
    }
    return;
  }
  installText(services_.texts.build(s_.settings, builderContext()), "typing");
}

void AppStore::restartTest() {
  Batch batch(*this);
  resetSession(true);
  set(Field::LastWasRepeat, s_.lastWasRepeat, true);
  set(Field::TimeLeft, s_.timeLeft, static_cast<double>(s_.settings.timeOption));
  set(Field::Screen, s_.screen, sectionScreen());
}

// --- typing ---

void AppStore::type(char32_t ch) {
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  if (s_.status == Status::Paused && s_.pauseStart) {
    set(Field::PausedMs, s_.pausedMs, s_.pausedMs + (now - *s_.pauseStart));
    set(Field::Status, s_.status, Status::Running);
    set(Field::PaceRewindMs, s_.paceRewindMs, s_.paceRewindMs + kPaceRewindMs);
  }
  if (s_.status != Status::Running) {
    set(Field::StartTime, s_.startTime, std::optional<double>(now));
    set(Field::Status, s_.status, Status::Running);
    set(Field::PaceRewindMs, s_.paceRewindMs, 0.0);
  }
  const std::size_t index = s_.typedLength;
  const char32_t expected = index < s_.target.size() ? s_.target[index] : 0;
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
  const std::string& mode = s_.settings.mode;
  if (mode == "time" && s_.typedLength + kTimeModeReserve > s_.target.size()) {
    const GeneratedText more = services_.texts.build(s_.settings, {});
    s_.target.reserve(s_.target.size() + 1 + more.target.size());
    s_.target += U' ';
    s_.target += more.target;
    mark(Field::Target);
  }
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  set(Field::LastInputMs, s_.lastInputMs, now);
  if ((mode == "source" || mode == "bible") && services_.sections) services_.sections->scheduleResumeSave();
  if (mode != "time" && s_.errors.empty() && s_.typedLength == s_.target.size())
    finish(now - *s_.startTime - s_.pausedMs);
}

bool AppStore::deleteGuard() const {
  return s_.status == Status::Finished || (s_.typedLength == 0 && s_.errors.empty());
}

void AppStore::resumeFromPause(double now) {
  if (s_.status == Status::Paused && s_.pauseStart) {
    set(Field::Status, s_.status, Status::Running);
    set(Field::PausedMs, s_.pausedMs, s_.pausedMs + (now - *s_.pauseStart));
    set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  }
  set(Field::LastInputMs, s_.lastInputMs, now);
}

void AppStore::backspace() {
  if (deleteGuard()) return;
  Batch batch(*this);
  if (!s_.errors.empty()) {
    s_.errors.pop_back();
    mark(Field::Errors);
  } else {
    --s_.typedLength;
    mark(Field::Typed);
  }
  set(Field::Backspaces, s_.backspaces, s_.backspaces + 1);
  resumeFromPause(services_.clock.monotonicMs());
}

void AppStore::backspaceWord() {
  if (deleteGuard()) return;
  Batch batch(*this);
  if (!s_.errors.empty()) {
    s_.errors.clear();
    mark(Field::Errors);
  } else {
    std::size_t n = s_.typedLength;
    while (n > 0 && isWhiteSpace(s_.target[n - 1])) --n;
    while (n > 0 && !isWhiteSpace(s_.target[n - 1])) --n;
    s_.typedLength = n;
    mark(Field::Typed);
  }
  set(Field::Backspaces, s_.backspaces, s_.backspaces + 1);
  resumeFromPause(services_.clock.monotonicMs());
}

void AppStore::typeIndent() {
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  std::size_t blanks = 0;
  for (std::size_t i = s_.typedLength; i < s_.target.size() && s_.target[i] == U' '; ++i) ++blanks;
  for (std::size_t i = 0; i < blanks && s_.status != Status::Finished; ++i) type(U' ');
}

// --- clock ---

void AppStore::tick() {
  if (s_.status != Status::Running || !s_.startTime) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  const std::string& mode = s_.settings.mode;
  if (isLabMode(mode) && now - s_.lastInputMs >= kIdlePauseMs) {
    set(Field::Status, s_.status, Status::Paused);
    set(Field::PauseStart, s_.pauseStart, std::optional<double>(now));
    if (services_.sections) services_.sections->saveResumeNow();
    return;
  }
  const double active = now - *s_.startTime - s_.pausedMs;
  if (mode == "time") {
    set(Field::TimeLeft, s_.timeLeft, std::max(0.0, s_.settings.timeOption - active / 1000.0));
    set(Field::ElapsedMs, s_.elapsedMs, active);
    if (s_.timeLeft <= 0) finish(s_.settings.timeOption * 1000.0);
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

void AppStore::resumeTest() {
  if (s_.status != Status::Paused || !s_.pauseStart) return;
  Batch batch(*this);
  const double now = services_.clock.monotonicMs();
  set(Field::Status, s_.status, Status::Running);
  set(Field::PausedMs, s_.pausedMs, s_.pausedMs + (now - *s_.pauseStart));
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  set(Field::LastInputMs, s_.lastInputMs, now);
  set(Field::PaceRewindMs, s_.paceRewindMs, s_.paceRewindMs + kPaceRewindMs);
}

// --- the end of a test ---

void AppStore::finish(double durationMs) {
  if (s_.status == Status::Finished) return;
  Batch batch(*this);
  Metrics m = computeMetrics(s_.target, s_.typed(), s_.keystrokes, durationMs);
  TestResult r;
  r.timestamp = services_.clock.wallMs();
  r.mode = s_.settings.mode;
  r.modeLabel = s_.modeLabel;
  r.language = s_.language;
  r.wpm = m.wpm;
  r.rawWpm = m.rawWpm;
  r.accuracy = m.accuracy;
  r.consistency = m.consistency;
  r.durationMs = durationMs;
  r.chars = m.chars;
  r.timeline = std::move(m.timeline);
  r.errorsByChar = std::move(m.errorsByChar);
  r.invalid = isInvalidResult(durationMs, s_.keystrokes.size(), r.wpm);
  r.repeated = s_.lastWasRepeat;

  KeyStatsMap stats = updateKeyStats(s_.keyStats, s_.keystrokes);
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

  persist("keyStats", keyStatsToJson(s_.keyStats));
  if (bestChanged) persist("personalBest", s_.personalBest);
  if (!s_.keystrokes.empty() && services_.results) services_.results->addResult(r);
  if (r.mode == "source") persist("resume:source", nullptr);
  if (r.mode == "bible") persist("resume:bible", nullptr);
}

}  // namespace quillow
