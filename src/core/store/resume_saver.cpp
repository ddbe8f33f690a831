#include "store/resume_saver.hpp"

#include "store/app_store.hpp"

namespace quillow {

void ResumeSaver::saveLater() {
  timer_.start(kDelayMs, [this] { save(); });
}

void ResumeSaver::saveNow() {
  timer_.stop();
  save();
}

void ResumeSaver::save() {
  if (!store_ || !prefs_) return;
  if (auto write = resumeWrite(store_->state(), clock_.monotonicMs())) prefs_->setPreference(write->first, write->second);
}

}  // namespace quillow
