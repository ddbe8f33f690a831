// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes for the store's clock, randomness and storage.
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "fake_folders.hpp"
#include "ports/clock.hpp"
#include "ports/random.hpp"
#include "ports/timer.hpp"
#include "store/app_store.hpp"
#include "store/resume_saver.hpp"
#include "text/unicode.hpp"

namespace quillow::testing {

class FakeClock final : public Clock {
 public:
  double now = 0;
  std::int64_t wall = 1'700'000'000'000;
  double monotonicMs() override { return now; }
  std::int64_t wallMs() override { return wall; }
};

// Deterministic stream for statistical checks.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed = 42) : engine_(seed) {}
  double next() override { return std::generate_canonical<double, 53>(engine_); }

 private:
  std::mt19937_64 engine_;
};

// Returns the scripted values in order, then `fallback` forever.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::vector<double> values, double fallback = 0.99)
      : values_(values.begin(), values.end()), fallback_(fallback) {}
  double next() override {
    if (values_.empty()) return fallback_;
    const double v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<double> values_;
  double fallback_;
};

// Runs its pending call when a test moves the clock past the call's due time.
class ManualTimer final : public Timer {
 public:
  explicit ManualTimer(FakeClock& clock) : clock_(clock) {}
  void start(double delayMs, std::function<void()> fire) override {
    due_ = clock_.now + delayMs;
    fire_ = std::move(fire);
  }
  void stop() override { due_.reset(); }
  bool pending() const { return due_.has_value(); }
  // Moves the clock to `t`, running the pending call on the way if it falls due by then.
  void advanceTo(double t) {
    if (due_ && *due_ <= t) {
      clock_.now = *due_;
      due_.reset();
      auto fire = std::move(fire_);
      fire();
    }
    clock_.now = t;
  }

 private:
  FakeClock& clock_;
  std::optional<double> due_;
  std::function<void()> fire_;
};

struct RecordingPrefs final : PreferenceWriter {
  std::vector<std::pair<std::string, Json>> writes;
  // With deferMade, values handed over to be made later wait here instead of being made at once.
  bool deferMade = false;
  std::vector<std::pair<std::string, std::function<Json()>>> deferred;
  void setPreference(const std::string& key, const Json& value) override { writes.emplace_back(key, value); }
  void setPreferenceMade(const std::string& key, std::function<Json()> make) override {
    if (deferMade) deferred.emplace_back(key, std::move(make));
    else setPreference(key, make());
  }
  int count(const std::string& key) const {
    int n = 0;
    for (const auto& w : writes) n += w.first == key;
    return n;
  }
};

struct RecordingResults final : ResultRecorder {
  std::vector<TestResult> added;
  std::vector<TestRecording> recordings;
  void addResult(const TestResult& r, const TestRecording& recording) override {
    added.push_back(r);
    recordings.push_back(recording);
  }
};

struct RecordingSections final : SectionDriver {
  std::vector<std::string> calls;
  void openBibleChapter(const std::string& book, int chapter) override {
    calls.push_back("bible " + book + " " + std::to_string(chapter));
  }
  void scheduleResumeSave() override {
    calls.push_back("save later");
    if (saver) saver->saveLater();
  }
  void saveResumeNow() override {
    calls.push_back("save now");
    if (saver) saver->saveNow();
  }
  ResumeSaver* saver = nullptr;
};

// The words of a text, split at each blank.
inline std::vector<std::u32string> split(const std::u32string& text) {
  std::vector<std::u32string> words(1);
  for (char32_t c : text) {
    if (c == U' ') words.emplace_back();
    else words.back() += c;
  }
  return words;
}

inline const WordList& smallWords() {
  static const WordList list = WordList::parse("alpha\nbeta\ngamma\ndelta\nquiz\nzone\njam\nfox\n");
  return list;
}

// A store wired to fakes, with helpers to install a text and type strings; its word texts come
// from the small list, or with `everyLanguage` from each language's own list.
struct StoreRig {
  FakeClock clock;
  SeededRandom random;
  TextBuilder texts;
  RecordingPrefs prefs;
  RecordingResults results;
  RecordingSections sections;
  FakeFolders folders;
  ManualTimer timer{clock};
  ResumeSaver saver{clock, timer, &prefs};
  AppStore store{StoreServices{clock, texts, &prefs, &results, nullptr, &sections, &folders}};

  explicit StoreRig(bool everyLanguage = false)
      : texts(everyLanguage ? TextBuilder(random) : TextBuilder(smallWords(), random)) {
    sections.saver = &saver;
    saver.attach(&store);
  }

  const StoreState& s() const { return store.state(); }

  // Starts a custom test on `text` (cleaned like any custom text).
  void startCustom(const std::string& text, bool isCode = false) {
    store.updateSettings(Json{{"mode", "custom"}, {"customText", text}, {"customIsCode", isCode}});
  }
  void typeText(const std::u32string& text, double stepMs = 0) {
    for (char32_t c : text) {
      store.type(c);
      clock.now += stepMs;
    }
  }
  std::string typed() const { return toUtf8(s().typed()); }
  std::string errors() const { return toUtf8(s().errors); }
};

}  // namespace quillow::testing
