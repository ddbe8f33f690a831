// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/resume_saver.hpp"

#include <memory>

#include "formats/json_forms.hpp"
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
  auto write = resumeWrite(store_->state(), clock_.monotonicMs());
  if (!write) return;
  // The copy taken here is all the window's thread pays; the writer turns it into JSON.
  auto record = std::make_shared<const ResumeRecord>(std::move(write->second));
  prefs_->setPreferenceMade(write->first, [record] { return resumeRecordToJson(*record); });
}

}  // namespace quillow
