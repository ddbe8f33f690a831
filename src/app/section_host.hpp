// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sections' side of the store in the window: the resume saver on a Qt timer, and the Bible
// text, read on a worker thread once per run, from which chapters are installed in the order
// they were asked for.
#include <QObject>
#include <deque>
#include <memory>
#include <optional>
#include <thread>

#include "bible/text.hpp"
#include "ports/services.hpp"
#include "qt_timer.hpp"
#include "store/resume_saver.hpp"

namespace quillow {

class SectionHost final : public SectionDriver {
 public:
  SectionHost(Clock& clock, PreferenceWriter* prefs) : saver_(clock, timer_, prefs) {}
  ~SectionHost() override;
  void attach(AppStore* store) {
    store_ = store;
    saver_.attach(store);
  }

  void loadBibleText() override;
  void openBibleChapter(const std::string& book, int chapter) override;
  void scheduleResumeSave() override { saver_.saveLater(); }
  void saveResumeNow() override { saver_.saveNow(); }
  // Whether a resume save waits for its timer.
  bool resumeSavePending() const { return timer_.pending(); }

  enum class BibleState { NotRequested, Loading, Loaded, Failed };
  BibleState bibleState() const { return bibleState_; }
  // The parsed text once loaded; null before and after a failed load.
  const BibleText* bibleText() const { return bible_ ? &*bible_ : nullptr; }
  // Runs on the window's thread each time the text has been read (or failed to be).
  void setBibleReadyHook(std::function<void()> hook) { bibleReady_ = std::move(hook); }

 private:
  void bibleRead(std::optional<BibleText> text);
  void install(const BibleRef& chapter);

  QtTimer timer_;
  ResumeSaver saver_;
  AppStore* store_ = nullptr;
  QObject context_;  // answers from the worker arrive through it, and die with it
  BibleState bibleState_ = BibleState::NotRequested;
  std::optional<BibleText> bible_;
  std::deque<BibleRef> pending_;
  std::thread bibleLoader_;
  std::function<void()> bibleReady_;
};

}  // namespace quillow
