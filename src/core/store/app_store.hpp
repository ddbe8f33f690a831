// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The central store: settings, the live session and every action that changes them.
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/key_stats.hpp"
#include "keyboard/layout.hpp"
#include "practice/lessons.hpp"
#include "metrics/result.hpp"
#include "formats/json_forms.hpp"
#include "ports/clock.hpp"
#include "settings/settings.hpp"
#include "sources/text_builder.hpp"
#include "navigation/screens.hpp"
#include "ports/services.hpp"
#include "store/store_types.hpp"

namespace quillow {

// Every field a view can read; a change set names the ones an action changed.
enum class Field {
  Hydrated, Settings, Status, Screen, Target, Typed, Errors, Keystrokes, StartTime, DurationMs,
  SecondsLeft, ElapsedMs, TextOrigin, Language, ModeLabel, VerseMarks, LastInputMs, PausedMs, PauseStart,
  PaceRewindMs, Result, LastWasRepeat, Backspaces, SessionResults, CodeLabTab, BibleTab, Projects,
  CurrentSource, TreeExpanded, CurrentBible, SavedTyping, SavedSource, SavedBible, SavedPractice,
  KeyStats, TrainingChars, SelectedTrainingChars, Favorites, PersonalBest, PastTest, AutoNextAt,
  Keyboard, Count
};
using FieldSet = std::bitset<static_cast<std::size_t>(Field::Count)>;
inline bool has(const FieldSet& fields, Field field) { return fields.test(static_cast<std::size_t>(field)); }

// The store's state: the settings, the live session (a Session, read as `state().target` and so
// on) and what lives beside it.
struct StoreState : Session {
  StoreState() {
    secondsLeft = 30;
    language = "english";
    modeLabel = "time 30";
  }
  bool hydrated = false;
  Settings settings;
  ScreenId screen = ScreenId::Typing;
  double paceRewindMs = 0;
  // The session's deletions; none for a past test whose recording did not keep them.
  std::optional<std::vector<Correction>> corrections = std::vector<Correction>{};
  std::vector<TestResult> sessionResults;
  std::string codeLabTab = "type";
  std::string bibleTab = "type";
  std::vector<ProjectEntry> projects;
  std::optional<SourceRef> currentSource;
  std::map<std::string, bool> treeExpanded;
  std::optional<BibleRef> currentBible;
  std::optional<SessionSnapshot> savedTyping, savedSource, savedBible, savedPractice;
  KeyStatsMap keyStats;
  std::vector<char32_t> trainingChars;
  std::vector<char32_t> selectedTrainingChars;
  std::vector<FavoriteQuote> favorites;
  int personalBest = 0;
  // A stored test shown on the results screen in place of the session, which waits parked; the
  // screen to return to.
  bool pastTest = false;
  ScreenId pastReturnScreen = ScreenId::Typing;
  // A finished practice test shown on the practice screen starts the next text by itself at this
  // clock reading (monotonic ms); leaving the screen or the finished state cancels it.
  std::optional<double> autoNextAt;
  // The layout typed on (never null; US QWERTY until another is known) and the course on it.
  std::shared_ptr<const KeyboardLayout> keyboard{std::shared_ptr<void>{}, &usLayout()};
  std::shared_ptr<const std::vector<Lesson>> course{std::shared_ptr<void>{}, &lessons()};

  int backspaces() const { return corrections ? int(corrections->size()) : 0; }
};

// The stored preferences that start-up reads, each already defaulted when absent.
struct StoredPreferences {
  Json settings;  // the raw record, completed and clamped by hydrate
  KeyStatsMap keyStats;
  std::vector<FavoriteQuote> favorites;
  int personalBest = 0;
  std::map<std::string, bool> treeExpanded;
  std::optional<ResumeRecord> resumeSource, resumeBible;  // half-typed lab tests of the last run
  std::size_t damaged = 0;  // key statistics and parked sessions left out as damaged
  // The word texts' language of one who has stored no settings yet: the system locale's, when a
  // list is written in it. Settings stored before languages existed keep English.
  Language firstLanguage = Language::English;
};

struct StoreServices {
  Clock& clock;
  TextBuilder& texts;
  PreferenceWriter* prefs = nullptr;
  ResultRecorder* results = nullptr;
  Appearance* appearance = nullptr;
  SectionDriver* sections = nullptr;
  ProjectFolders* folders = nullptr;
};

class AppStore {
 public:
  using Listener = std::function<void(const FieldSet&)>;

  explicit AppStore(StoreServices services);

  const StoreState& state() const { return s_; }
  // Called once after each outermost action with the fields that changed, if any.
  void setListener(Listener listener) { listener_ = std::move(listener); }

  // Start-up: applies the stored preferences and builds the first text.
  void hydrate(const StoredPreferences& stored);
  // The full code-sample set arrived: an untouched code text is drawn again from it.
  void codeSamplesLoaded();

  void updateSettings(const Json& patch);
  void setScreen(ScreenId screen);
  // A navigation entry was chosen.
  void openScreen(ScreenId screen);
  void setCodeLabTab(const std::string& tab);
  void setBibleTab(const std::string& tab);
  void startAdaptive(const std::vector<char32_t>& chars);
  void toggleFavorite(const FavoriteQuote& quote);
  // Key statistics, favourites and best from an imported export: per key the fuller record,
  // favourites not kept yet appended, the higher best; taking the same in twice changes nothing.
  void mergeImported(const KeyStatsMap& keyStats, const std::vector<FavoriteQuote>& favorites, int personalBest = 0);

  // The section entries: each parks the session being left in its section's slot and restores
  // the entered section's parked session, or starts a fresh one there.
  void enterPractice();
  void exitToTyping();
  void enterCodeLab();
  void enterBible();
  // Opens a chapter as a new test once its text is read (nothing for an unknown book).
  void openBibleChapter(const std::string& book, int chapter);
  // The chapter's text has been read: installs it as the session's text in one update. An
  // empty text stands for a chapter that is not in the document.
  void installBibleChapter(const BibleRef& chapter, std::u32string text, std::vector<VerseMark> marks);
  // Ctrl+Alt+B: shows or hides the Bible section; hiding it while it is shown returns to typing.
  void toggleBibleVisible();
  // A lesson's text of a kind ("keys" or "words"), or a ready practice text with its label.
  void startPractice(int lesson, const std::string& kind);
  // The keyboard layout typed on changed: the boards and the course follow it.
  void setKeyboard(std::shared_ptr<const KeyboardLayout> layout);
  // The lesson `id` (clamped) of the course on the current layout.
  const Lesson& lesson(int id) const;

  // The code lab's projects. Each reads its folder first; the answer applies when it arrives.
  // Adds a folder (chosen in the folder picker) unless it is a project already.
  void addProject(const std::string& rootPath);
  void removeProject(const std::string& rootPath);
  // The folder's files read again (after changes on disk); a failure changes nothing.
  void refreshProject(const std::string& rootPath);
  // Start-up: the stored folders listed again in order (those that fail are left out for this
  // run but stay stored), then the last opened file made current.
  void restoreProjects(const std::vector<std::string>& rootPaths, const std::optional<SourceRef>& lastSource);
  // Tree keys: projectTreeKey, folderTreeKey.
  void toggleTreeNode(const std::string& key);
  // The project and every folder above the file opened.
  void expandSourcePath(const std::string& rootPath, const std::string& rel);
  // A project file, cleaned, as the code lab's test; a file that cannot be read or is empty after
  // cleaning becomes a one-line comment saying so.
  void openSourceFile(const std::string& rootPath, const std::string& rel);
  // One file drawn uniformly from all projects' files together.
  void shuffleSource();
  void startPracticeText(const std::u32string& text, const std::string& label);

  // Shows a stored test (with its replay when it has keystrokes) on the results screen; the
  // session waits, paused, until the past test is closed or left for anything else.
  void openPastTest(const TestResult& result, const std::optional<TestRecording>& recording,
                    ScreenId returnScreen);
  // Back to the session and the screen the past test was opened from.
  void closePastTest();

  void newTest();
  void restartTest();
  // One typed character, in NFC; after a dead key, composed with its accent (´ then e types é).
  void type(char32_t ch);
  // A dead key's combining mark, held for the next character (pressed twice: the accent alone).
  void pressDeadKey(char32_t mark);
  void backspace();
  void backspaceWord();
  void typeIndent();
  // The clock: a running test's time, its idle pause, its end; the practice's next text.
  void tick();
  void pauseTest();
  void resumeTest();
  void finish(double durationMs);

 private:
  class Batch;
  // Writes a field and marks it changed, unless the value is the same.
  template <typename T>
  void set(Field field, T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    mark(field);
  }
  void mark(Field field) { changed_.set(static_cast<std::size_t>(field)); }

  BuilderContext builderContext() const;
  void resetSession(bool keepResults);
  void installText(GeneratedText text, ScreenId screen);
  void persist(const std::string& key, const Json& value);
  // A paused session runs again; its pause counts as paused time.
  enum class PaceRewind { No, Yes };
  void leavePause(double now, PaceRewind rewind);
  // A deletion of `removed` characters counts, is kept, is input, and ends a pause.
  void noteDeletion(std::size_t removed);
  bool deleteGuard() const;
  void typeOne(char32_t ch);
  ScreenId sectionScreen() const;

  // What a slot keeps beside its snapshot while the program runs.
  struct ParkedExtras {
    std::optional<std::vector<Correction>> corrections = std::vector<Correction>{};
    double paceRewindMs = 0;
    std::vector<TestResult> sessionResults;
  };
  enum class Slot { Typing, Practice, CodeLab, Bible };
  static Slot slotOf(Mode mode);
  std::optional<SessionSnapshot>& slot(Slot slot);
  void switchSection(Mode mode, ScreenId screen, void (AppStore::*freshStart)());
  void restore(const SessionSnapshot& snap, const ParkedExtras& extras);
  // Writes every field of the session, marking those that changed.
  void assignSession(const Session& next);
  void startStoredPractice();
  // Drops a pending next practice text that no longer applies (at the end of every action).
  void settleAutoNext();
  void openStoredBibleChapter();
  // Puts the parked session back when a past test is shown; the screen is left to the caller.
  void leavePastTest();

  StoreServices services_;
  StoreState s_;
  char32_t deadMark_ = 0;  // a dead key waiting for its letter
  Listener listener_;
  FieldSet changed_;
  int batchDepth_ = 0;
  std::array<ParkedExtras, 4> parkedExtras_;
  std::optional<std::pair<SessionSnapshot, ParkedExtras>> beforePast_;
  // The stored project folders, also those that could not be listed in this run.
  std::vector<std::string> projectPaths_;
  int restoresPending_ = 0;
  std::optional<SourceRef> lastSource_;
  void projectsRestored();
  void installSourceFile(const std::string& rootPath, const std::string& rel, std::u32string text, std::string language);
};

// What a project file gives to type: its text cleaned, or a one-line comment when it cannot be
// read or nothing is left after cleaning; `language` is set to the file's language (from its name
// and first lines). Safe on any thread.
std::u32string sourceFileText(const std::optional<std::u32string>& raw, const std::string& rel, std::string& language);
// A project's name: the last component of its root path ("" → the whole path).
std::string projectName(const std::string& rootPath);
// The keys of treeExpanded: a project node, and a folder (its "/"-joined path under the root).
std::string projectTreeKey(const std::string& rootPath);
std::string folderTreeKey(const std::string& rootPath, const std::string& folderPath);

// The session as it stands, to be parked or saved.
SessionSnapshot snapshotOf(const StoreState& state);
// A snapshot to be resumed in a later run: a running session is stored paused as of `pausedAt`,
// since clock readings of one run mean nothing in the next.
SessionSnapshot pausedForLater(SessionSnapshot snap, double pausedAt);
// The resume record a save writes now: its key and the record (a copy, turned into JSON later
// and elsewhere), or nothing (other modes, a finished session, no file or chapter).
std::optional<std::pair<std::string, ResumeRecord>> resumeWrite(const StoreState& state, double now);

// Groups the writes of one action (and the actions it calls) into one notification.
class AppStore::Batch {
 public:
  explicit Batch(AppStore& store) : store_(store) { ++store_.batchDepth_; }
  ~Batch() {
    if (store_.batchDepth_ == 1) store_.settleAutoNext();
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

}  // namespace quillow
