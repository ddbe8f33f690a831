// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/result_summary.hpp"

#include <QDateTime>
#include <cmath>

#include "results/result_figures.hpp"
#include "sources/quote_collection.hpp"
#include "facades/facade_set.hpp"
#include "core_services.hpp"
#include "facades/store_facade.hpp"
#include "models/relative_time.hpp"
#include "text/unicode.hpp"

namespace quillow {

// Presents the store's finished test to the results screen. Apart from the attempts list nothing
// is copied: the getters read the store's state when asked, and onSession turns its field changes
// into two signals, one for the figures and one for the favourite mark. Without a store or a
// result the getters fall back to zero, false or empty text.
ResultSummary::ResultSummary(QObject* parent) : QObject(parent) {}

void ResultSummary::classBegin() {
  store_ = facadesOf(this).store;
  if (!store_) return;
  connect(store_, &StoreFacade::sessionChanged, this, &ResultSummary::onSession);
  // Filled once here because sessionChanged only reports later changes.
  attempts_.reset(store_->state().sessionResults);
}

const TestResult* ResultSummary::result() const {
  if (!store_ || !store_->state().result) return nullptr;
  // Points into the store's state, so use it at once and do not keep it across a store change.
  return &*store_->state().result;
}

void ResultSummary::onSession(const FieldSet& f) {
  // Keystrokes and backspaces count as well as the result, since lost() and hasReplay() read them.
  // A getter that reads a further field needs that field added here.
  if (has(f, Field::Result) || has(f, Field::Keystrokes) || has(f, Field::Backspaces) || has(f, Field::PastTest))
    emit changed();
  if (has(f, Field::SessionResults)) attempts_.reset(store_->state().sessionResults);
  // The mark depends on the text shown as well as the list, and favoriteShown on the mode in the
  // settings.
  if (has(f, Field::Favorites) || has(f, Field::Target) || has(f, Field::Settings)) emit favoriteChanged();
}

// Rounds to the nearest second, halves upwards: 30,499 ms gives 30 and 30,500 ms gives 31.
int ResultSummary::seconds() const { return result() ? int(std::lround(result()->durationMs / 1000.0)) : 0; }

LostTime ResultSummary::lost() const {
  const TestResult* r = result();
  if (!r) return {};
  const StoreState& s = store_->state();
  // No value means the deletions are unknown, which differs from a known count of 0.
  return lostTimeOf(*r, s.keystrokes.size(), s.corrections ? std::optional<int>(s.backspaces()) : std::nullopt);
}

bool ResultSummary::lostShown() const { return lost().shown; }
bool ResultSummary::lostKnown() const { return lost().known; }
QString ResultSummary::lostValue() const { return result() ? QString::fromStdString(lostTimeValueText(lost())) : QString(); }
QString ResultSummary::lostUnit() const { return result() ? QString::fromStdString(lostTimeUnitText(lost())) : QString(); }

QString ResultSummary::tagLine() const {
  if (!result()) return {};
  const QString line = QString::fromStdString(resultTagLine(*result()));
  if (!past()) return line;
  // Both values go into one arg call, so a percent sign inside the first is not taken for a
  // placeholder.
  return QStringLiteral("past test \u00b7 %1 \u00b7 %2")
      .arg(relativeTime(result()->timestamp, store_->services().wallMs()), line);
}

bool ResultSummary::past() const { return store_ && store_->state().pastTest; }

bool ResultSummary::hasReplay() const { return store_ && !store_->state().keystrokes.empty(); }

bool ResultSummary::favoriteShown() const { return store_ && store_->state().settings.mode == Mode::Quotes; }

bool ResultSummary::favorited() const {
  if (!store_) return false;
  const StoreState& s = store_->state();
  const std::string text = toUtf8(s.target);
  // Only the text is compared, so the same quote under another author also counts as a favourite.
  for (const FavoriteQuote& f : s.favorites)
    if (f.text == text) return true;
  return false;
}

void ResultSummary::toggleFavorite() {
  if (!store_) return;
  const StoreState& s = store_->state();
  // No signal is emitted here; favoriteChanged follows when the store reports the Favorites field.
  store_->core().toggleFavorite(favoriteFromTest(s.target, s.quoteAuthor));
}

}  // namespace quillow
