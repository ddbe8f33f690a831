// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/app_store.hpp"

#include <algorithm>

#include "metrics/metrics.hpp"
#include "formats/json_forms.hpp"
#include "settings/modes.hpp"
#include "text/unicode.hpp"

namespace quillow {

// Carries out the store's general actions: loading stored preferences, changing settings, moving
// between screens, and starting or restarting a test. The public actions write state through set
// or mark inside a Batch, so nested calls such as updateSettings calling newTest end in one
// notification. installText and resetSession open no Batch of their own and rely on the caller's.
// A new text goes through installText, which clears the old session before it shows the screen.
// Actions that would replace the session first put back one parked behind a past test.
std::string* textOrigin(Session& session, Mode mode) {
  switch (mode) {
    case Mode::Quotes: return &session.quoteAuthor;
    case Mode::CodeLab: return &session.filePath;
    case Mode::Bible: return &session.chapterTitle;
    default: return nullptr;
  }
}

const char* statusName(Status status) {
  switch (status) {
    case Status::Idle: return "idle";
    case Status::Running: return "running";
    case Status::Paused: return "paused";
    case Status::Finished: return "finished";
  }
  // Reached only by a value that matches none of the cases; without it the function would run off
  // its end.
  return "idle";
}

AppStore::AppStore(StoreServices services) : services_(services) {}

// Without a preference writer the value is dropped and the change lives only in memory.
void AppStore::persist(const std::string& key, const Json& value) {
  if (services_.prefs) services_.prefs->setPreference(key, value);
}

BuilderContext AppStore::builderContext() const {
  // Characters chosen through startAdaptive win; an empty choice falls back to those picked from
  // the key statistics.
  return {s_.selectedTrainingChars.empty() ? s_.trainingChars : s_.selectedTrainingChars, s_.favorites};
}

// Derived from the mode rather than from the screen on show, so a restart leads to the section's
// own screen from wherever it was asked for. Modes without a case belong to the typing screen.
ScreenId AppStore::sectionScreen() const {
  switch (s_.settings.mode) {
    case Mode::CodeLab: return ScreenId::CodeLab;
    case Mode::Bible: return ScreenId::Bible;
    case Mode::Practice: return ScreenId::Practice;
    default: return ScreenId::Typing;
  }
}

// --- start-up ---

void AppStore::hydrate(const StoredPreferences& stored) {
  Batch batch(*this);
  Settings settings = settingsFromJson(stored.settings);
  // Only a missing or empty record takes firstLanguage; a record with any content keeps the
  // language settingsFromJson gave it.
  if (!stored.settings.is_object() || stored.settings.empty()) settings.language = stored.firstLanguage;
  // The first text is built below for the typing screen, so start-up cannot begin in a lab mode
  // and falls back to medium quotes. Nothing is persisted here, so the stored record keeps its
  // mode until settings are next written.
  if (isLabMode(settings.mode)) {
    settings.mode = Mode::Quotes;
    settings.quoteLength = "medium";
  }
  // Has to come before the settings are moved into the state, since the local copy must not be
  // read after that.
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
  // A resume record parks its test in the section's slot, so the first entry restores it; one
  // stored running (the saver stores them paused) stops at its last keystroke.
  if (stored.resumeSource && std::holds_alternative<SourceRef>(stored.resumeSource->ref)) {
    const SessionSnapshot& snap = stored.resumeSource->snap;
    set(Field::SavedSource, s_.savedSource, std::optional<SessionSnapshot>(pausedForLater(snap, snap.lastInputMs)));
    set(Field::CurrentSource, s_.currentSource, std::optional<SourceRef>(std::get<SourceRef>(stored.resumeSource->ref)));
  }
  // The kind is checked first because std::get throws on a ref of the other kind; such a record is
  // simply not restored.
  if (stored.resumeBible && std::holds_alternative<BibleRef>(stored.resumeBible->ref)) {
    const SessionSnapshot& snap = stored.resumeBible->snap;
    set(Field::SavedBible, s_.savedBible, std::optional<SessionSnapshot>(pausedForLater(snap, snap.lastInputMs)));
    set(Field::CurrentBible, s_.currentBible, std::optional<BibleRef>(std::get<BibleRef>(stored.resumeBible->ref)));
  }
  set(Field::Hydrated, s_.hydrated, true);
  // Reads the settings, training characters and favourites from the state, so it has to follow the
  // writes above.
  GeneratedText first = services_.texts.build(s_.settings, {s_.trainingChars, s_.favorites});
  installText(std::move(first), ScreenId::Typing);
}

void AppStore::codeSamplesLoaded() {
  // A code test that is running, paused or finished keeps its text; only an idle one is drawn
  // again.
  if (s_.settings.mode == Mode::Code && s_.status == Status::Idle) newTest();
}

// --- settings and navigation ---

void AppStore::updateSettings(const Json& patch) {
  Batch batch(*this);
  // Patched on a copy so that set can compare it with the current settings and mark the field only
  // when something differs.
  Settings next = s_.settings;
  const auto applied = applySettingsPatch(next, patch, ModifiersMerge::Overlay);
  const auto has = [&](const char* key) { return std::find(applied.begin(), applied.end(), key) != applied.end(); };
  if (services_.appearance) {
    if (has("theme")) services_.appearance->applyTheme(next.theme);
    if (has("layout")) services_.appearance->applyLayout(next.layout);
  }
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  // Comes last because newTest builds from the settings in the state. A patch without a
  // text-shaping key leaves the session as it stands.
  if (std::any_of(applied.begin(), applied.end(), isTextShapingKey)) newTest();
}

void AppStore::setScreen(ScreenId screen) {
  Batch batch(*this);
  leavePastTest();
  // The typing screen shows the typing section's session, never a lab's.
  if (screen == ScreenId::Typing && slotOf(s_.settings.mode) != Slot::Typing) return exitToTyping();
  set(Field::Screen, s_.screen, screen);
}

void AppStore::openScreen(ScreenId screen) {
  Batch batch(*this);
  leavePastTest();
  // Sections go through their entry functions, which swap sessions; the plain screens below only
  // change what is shown and leave the mode and session alone.
  switch (screen) {
    case ScreenId::Practice: return enterPractice();
    case ScreenId::Typing: return exitToTyping();
    case ScreenId::CodeLab: return enterCodeLab();
    case ScreenId::Bible: return enterBible();
    case ScreenId::Analysis:
    case ScreenId::History:
    case ScreenId::Progress: break;
    case ScreenId::Results: return;  // shown by finishing a test, never chosen
  }
  setScreen(screen);
}

void AppStore::setCodeLabTab(const std::string& tab) {
  Batch batch(*this);
  set(Field::CodeLabTab, s_.codeLabTab, tab);
}

void AppStore::setBibleTab(const std::string& tab) {
  Batch batch(*this);
  set(Field::BibleTab, s_.bibleTab, tab);
}

void AppStore::startAdaptive(const std::vector<char32_t>& chars) {
  Batch batch(*this);
  leavePastTest();
  set(Field::SelectedTrainingChars, s_.selectedTrainingChars, chars);
  Settings next = s_.settings;
  next.mode = Mode::Adaptive;
  set(Field::Settings, s_.settings, std::move(next));
  persist("settings", settingsToJson(s_.settings));
  // The characters and the mode must be in the state by now, since newTest reads both to build the
  // text.
  newTest();
}

void AppStore::toggleFavorite(const FavoriteQuote& quote) {
  Batch batch(*this);
  std::vector<FavoriteQuote> next = s_.favorites;
  // A favourite is identified by its text alone, so the same text with another author removes the
  // kept one instead of adding a second.
  auto it = std::find_if(next.begin(), next.end(), [&](const FavoriteQuote& f) { return f.text == quote.text; });
  if (it != next.end()) next.erase(it);
  else next.push_back(quote);
  set(Field::Favorites, s_.favorites, std::move(next));
  persist("favorites", favoritesToJson(s_.favorites));
}

void AppStore::mergeImported(const KeyStatsMap& keyStats, const std::vector<FavoriteQuote>& favorites,
                             int personalBest) {
  Batch batch(*this);
  if (personalBest > s_.personalBest) {  // the higher best of the two records
    set(Field::PersonalBest, s_.personalBest, personalBest);
    persist("personalBest", s_.personalBest);
  }
  KeyStatsMap stats = mergedKeyStats(s_.keyStats, keyStats);
  // The training characters depend on the statistics, so both change together, and they are picked
  // before the map is moved away.
  if (stats != s_.keyStats) {
    set(Field::TrainingChars, s_.trainingChars, pickTrainingChars(stats));
    set(Field::KeyStats, s_.keyStats, std::move(stats));
    persist("keyStats", keyStatsToJson(s_.keyStats));
  }
  std::vector<FavoriteQuote> next = s_.favorites;
  // Each quote is checked against the growing list, so repeats within the import are dropped too:
  // A kept and A, B, B imported gives A, B.
  for (const FavoriteQuote& quote : favorites)
    if (std::none_of(next.begin(), next.end(), [&](const FavoriteQuote& f) { return f.text == quote.text; }))
      next.push_back(quote);
  if (next != s_.favorites) {
    set(Field::Favorites, s_.favorites, std::move(next));
    persist("favorites", favoritesToJson(s_.favorites));
  }
}

// --- installing texts ---

void AppStore::resetSession(bool keepResults) {
  // The typed length and keystrokes are written directly and marked by hand, only when there is
  // something to clear, so an already empty session reports no change for them. The target and its
  // origin are not touched, which is what lets a restart repeat the same text.
  if (s_.typedLength != 0) {
    s_.typedLength = 0;
    mark(Field::Typed);
  }
  set(Field::Errors, s_.errors, std::u32string{});
  if (!s_.keystrokes.empty()) {
    s_.keystrokes.clear();
    mark(Field::Keystrokes);
  }
  set(Field::StartTime, s_.startTime, std::optional<double>{});
  set(Field::Status, s_.status, Status::Idle);
  set(Field::Result, s_.result, std::optional<TestResult>{});
  set(Field::DurationMs, s_.durationMs, 0.0);
  set(Field::ElapsedMs, s_.elapsedMs, 0.0);
  set(Field::PausedMs, s_.pausedMs, 0.0);
  set(Field::PauseStart, s_.pauseStart, std::optional<double>{});
  set(Field::LastInputMs, s_.lastInputMs, 0.0);
  set(Field::Backspaces, s_.corrections, std::optional<std::vector<Correction>>(std::vector<Correction>{}));
  set(Field::LastWasRepeat, s_.lastWasRepeat, false);
  // A restart keeps the list of results for the repeated text; installing a text passes false and
  // drops it.
  if (!keepResults && !s_.sessionResults.empty()) {
    s_.sessionResults.clear();
    mark(Field::SessionResults);
  }
}

// The origins of the previous text are emptied here, so a caller with a file path of its own sets
// it after this call, as installSourceFile does.
void AppStore::installText(GeneratedText text, ScreenId screen) {
  s_.target = std::move(text.target);
  // Marked without a comparison, so a view hears of the new test even when the same text is drawn
  // twice in a row.
  mark(Field::Target);
  set(Field::TextOrigin, s_.quoteAuthor, text.author.value_or(std::string{}));
  set(Field::TextOrigin, s_.filePath, std::string{});
  set(Field::TextOrigin, s_.chapterTitle, std::string{});
  set(Field::Language, s_.language, std::move(text.language));
  set(Field::ModeLabel, s_.modeLabel, std::move(text.modeLabel));
  set(Field::VerseMarks, s_.verseMarks, std::vector<VerseMark>{});
  // Leaves secondsLeft and the screen alone, which is why both are set afterwards.
  resetSession(false);
  set(Field::SecondsLeft, s_.secondsLeft, static_cast<double>(s_.settings.timeOption));
  set(Field::Screen, s_.screen, screen);
}

void AppStore::newTest() {
  Batch batch(*this);
  // An accent still waiting from the old test must not land on the first letter of the new one.
  deadMark_ = 0;
  // Comes before the results are cleared, because the parked session carries its own list of them.
  leavePastTest();
  // Cleared here although installText does so too, because a source file's text is installed only
  // in the callback that delivers it.
  if (!s_.sessionResults.empty()) {
    s_.sessionResults.clear();
    mark(Field::SessionResults);
  }
  const Mode mode = s_.settings.mode;
  if (mode == Mode::Bible) return openStoredBibleChapter();
  if (mode == Mode::Practice) return startStoredPractice();
  if (mode == Mode::CodeLab) {
    const bool anyFile = std::any_of(s_.projects.begin(), s_.projects.end(),
                                     [](const ProjectEntry& p) { return !p.files.empty(); });
    // The current file is opened again first, then a random file if any project has one, and
    // otherwise a text is built. Both file branches need the folder service, as openSourceFile
    // does nothing without it.
    if (s_.currentSource && services_.folders) {
      openSourceFile(s_.currentSource->rootPath, s_.currentSource->rel);
    } else if (anyFile && services_.folders) {
      shuffleSource();
    } else {
      installText(services_.texts.build(s_.settings, {}), ScreenId::CodeLab);
    }
    return;
  }
  installText(services_.texts.build(s_.settings, builderContext()), ScreenId::Typing);
}

void AppStore::restartTest() {
  Batch batch(*this);
  deadMark_ = 0;
  if (s_.pastTest) return closePastTest();  // Enter on a past test leads back where it was opened
  // True keeps the session's results. The clock and the screen are not part of the reset and are
  // set below.
  resetSession(true);
  set(Field::LastWasRepeat, s_.lastWasRepeat, true);
  set(Field::SecondsLeft, s_.secondsLeft, static_cast<double>(s_.settings.timeOption));
  set(Field::Screen, s_.screen, sectionScreen());
}

}  // namespace quillow
