// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/lab_run.hpp"


#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "labs/lab_figures.hpp"

namespace quillow {

// Turns the running session into figure cards and a progress number. onSession picks out the
// changes that matter, refresh rebuilds the cards from the store's state, and tilesChanged goes
// out only when something differs. Pausing and resuming are passed to the store's core and change
// nothing here themselves.
LabRun::LabRun(QObject* parent) : QObject(parent) {}

void LabRun::classBegin() {
  store_ = facadesOf(this).store;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &LabRun::onSession);
}

void LabRun::componentComplete() { refresh(); }

qmlenums::SessionStatus::Value LabRun::status() const {
  return store_ ? store_->status() : SessionStatus::Idle;
}

QString LabRun::statusWord() const {
  return store_ ? QString::fromLatin1(statusName(store_->state().status)) : QStringLiteral("idle");
}

void LabRun::onSession(const FieldSet& f) {
  // Sent before the refresh below, so a handler called directly still sees the earlier cards.
  if (has(f, Field::Status)) emit statusChanged();
  if (has(f, Field::Status) || has(f, Field::Target) || has(f, Field::Typed) || has(f, Field::Keystrokes) ||
      has(f, Field::ElapsedMs) || has(f, Field::PausedMs) || has(f, Field::Result))
    refresh();
}

void LabRun::refresh() {
  if (!store_) return;
  const StoreState& s = store_->state();
  // Only borrows the keystrokes and the result through pointers into the store's state, so it must
  // not outlive this call.
  LabSession session;
  session.target = s.target;
  session.typed = s.typed();
  session.keystrokes = &s.keystrokes;
  session.elapsedMs = s.elapsedMs;
  session.pausedMs = s.pausedMs;
  // A result still held in any other status is not passed on.
  if (s.status == Status::Finished && s.result) session.result = &*s.result;
  QList<LabTile> tiles;
  for (const LabFigure& f : labFigures(session))
    tiles.append(LabTile{QString::fromStdString(f.value), QString::fromStdString(f.label)});
  const int progress = labProgress(s.typedLength, s.target.size());
  // A change of the clock that leaves every card's text and the progress the same ends here, which
  // spares the views a rebuild.
  if (tiles == tiles_ && progress == progress_) return;
  tiles_ = std::move(tiles);
  progress_ = progress;
  emit tilesChanged();
}

QVariantList LabRun::tiles() const {
  QVariantList out;
  for (const LabTile& t : tiles_) out.append(QVariant::fromValue(t));
  return out;
}

void LabRun::pause() {
  if (store_) store_->core().pauseTest();
}

void LabRun::resume() {
  if (store_) store_->core().resumeTest();
}

}  // namespace quillow
