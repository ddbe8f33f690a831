#pragma once
// The sections' side of the store in the window: the resume saver on a Qt timer. Bible chapters
// are read by that section's own loader once it exists; until then opening one leaves the session
// as it is.
#include <QTimer>

#include "ports/services.hpp"
#include "ports/timer.hpp"
#include "store/resume_saver.hpp"

namespace quillow {

class QtTimer final : public Timer {
 public:
  QtTimer();
  void start(double delayMs, std::function<void()> fire) override;
  void stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  std::function<void()> fire_;
};

class SectionHost final : public SectionDriver {
 public:
  SectionHost(Clock& clock, PreferenceWriter* prefs) : saver_(clock, timer_, prefs) {}
  void attach(const AppStore* store) { saver_.attach(store); }

  void openBibleChapter(const std::string&, int) override {}
  void scheduleResumeSave() override { saver_.saveLater(); }
  void saveResumeNow() override { saver_.saveNow(); }

 private:
  QtTimer timer_;
  ResumeSaver saver_;
};

}  // namespace quillow
