// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/replay_engine.hpp"

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"

namespace quillow {

// Drives a playback of the store's keystrokes and reports its movement to QML. The animation
// serves only as a per-frame tick: its own time is ignored and the store's clock is read instead.
// Each command, tick and reload passes through change, which applies it, starts or stops the
// ticking to match, and emits signals for the values that differ.
void ReplayFrames::updateCurrentTime(int) { engine_->frame(engine_->now()); }

ReplayEngine::ReplayEngine(QObject* parent) : QObject(parent), frames_(this) {}

void ReplayEngine::classBegin() {
  store_ = facadesOf(this).store;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &ReplayEngine::onSession);
  reload();
}

// A tick calls back into the engine through engine_, so ticking ends while the engine's members
// still exist.
ReplayEngine::~ReplayEngine() { frames_.stop(); }

// Without a store there is nothing to play, so no clock is read.
double ReplayEngine::now() const { return store_ ? store_->nowMs() : 0; }

void ReplayEngine::onSession(const FieldSet& f) {
  if (has(f, Field::Keystrokes) || has(f, Field::Result)) reload();
}

void ReplayEngine::reload() {
  // The playback is handed a pointer to the store's own list, not a copy made here, so it is reset
  // whenever the store reports new keystrokes or a new result.
  change([&] { playback_.reset(store_ ? &store_->state().keystrokes : nullptr); });
}

// Applies a change of the playback and tells QML about what moved.
template <class Change>
void ReplayEngine::change(Change&& apply) {
  const std::size_t position = playback_.position(), count = playback_.count();
  const bool playing = playback_.playing();
  const double speed = playback_.speed();
  apply();
  if (playback_.playing()) {
    if (frames_.state() != QAbstractAnimation::Running) frames_.start();
  } else {
    // The animation's duration is -1, so it would tick on without end; it stops here as soon as
    // the playback no longer plays, whatever the cause.
    frames_.stop();
  }
  if (count != playback_.count()) emit countChanged();
  // A tick that reaches no new keystroke emits nothing. elapsedMs, clockText and activeKey follow
  // this signal too.
  if (position != playback_.position()) emit positionChanged();
  if (playing != playback_.playing()) emit playingChanged();
  if (speed != playback_.speed()) emit speedChanged();
}

qreal ReplayEngine::elapsedMs() const {
  return store_ ? replayElapsedMs(store_->state().keystrokes, playback_.position()) : 0;
}

QString ReplayEngine::clockText() const {
  if (!store_) return {};
  const auto& ks = store_->state().keystrokes;
  return QString::fromStdString(replayClockText(replayElapsedMs(ks, playback_.position()), replayTotalMs(ks)));
}

QString ReplayEngine::activeKey() const {
  const std::size_t p = playback_.position();
  // The position counts keystrokes already played, so position 3 shows keystrokes[2] and 0 shows
  // none. The upper bound covers a store list that is shorter than the position.
  if (!store_ || p == 0 || p > store_->state().keystrokes.size()) return {};
  const char32_t ch = store_->state().keystrokes[p - 1].typed;
  return QString::fromUcs4(&ch, 1);
}

void ReplayEngine::play() { change([&] { playback_.play(now()); }); }
void ReplayEngine::pause() { change([&] { playback_.pause(); }); }
void ReplayEngine::toggle() { playing() ? pause() : play(); }
void ReplayEngine::restart() { change([&] { playback_.restart(); }); }
// Negative positions become 0 before the cast; -1 would otherwise wrap to a huge unsigned value.
void ReplayEngine::seek(int position) { change([&] { playback_.seek(std::size_t(std::max(0, position))); }); }
void ReplayEngine::setSpeed(qreal speed) { change([&] { playback_.setSpeed(speed, now()); }); }
void ReplayEngine::frame(double nowMs) { change([&] { playback_.advance(nowMs); }); }

}  // namespace quillow
