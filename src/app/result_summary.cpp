/*
 * Presents the store's latest test result, the attempts of the session and the favourite state of
 * the current text. Figures of the result are worked out from the store on each read, while the
 * attempt rows are kept as a list and rebuilt when the session's results change. The store reports
 * which fields changed, and onSession turns that into the signals that make views read again.
 * Without a store or a result the getters return zero, empty or false.
 */
#include "result_summary.hpp"

#include <QVariantMap>
#include <cmath>

#include "results/result_figures.hpp"
#include "sources/quote_collection.hpp"
#include "store_adapter.hpp"
#include "text/unicode.hpp"

namespace quillow {

ResultSummary::ResultSummary(QObject* parent) : QObject(parent), store_(StoreAdapter::instance()) {
  if (!store_) return;
  connect(store_, &StoreAdapter::sessionChanged, this, &ResultSummary::onSession);
  // Attempts made before this object existed raise no signal here, so the list is filled once by
  // hand. It reads the store unchecked, hence the early return above.
  rebuildAttempts();
}

// The pointer leads into the store's own state, so it is fetched anew for each use and not kept
// across a change.
const TestResult* ResultSummary::result() const {
  if (!store_ || !store_->state().result) return nullptr;
  return &*store_->state().result;
}

void ResultSummary::onSession(const FieldSet& f) {
  // Keystrokes and backspaces count as changes of the result because lost() is computed from them
  // as well.
  if (has(f, Field::Result) || has(f, Field::Keystrokes) || has(f, Field::Backspaces)) emit changed();
  if (has(f, Field::SessionResults)) rebuildAttempts();
  // The target decides favorited() and the settings hold the mode that favoriteShown() tests, so
  // both matter besides the list itself.
  if (has(f, Field::Favorites) || has(f, Field::Target) || has(f, Field::Settings)) emit favoriteChanged();
}

// Rounded to the nearest second: 29600 ms shows as 30.
int ResultSummary::seconds() const { return result() ? int(std::lround(result()->durationMs / 1000.0)) : 0; }

LostTime ResultSummary::lost() const {
  const TestResult* r = result();
  return r ? lostTimeOf(*r, store_->state().keystrokes.size(), store_->state().backspaces) : LostTime{};
}

bool ResultSummary::lostShown() const { return lost().shown; }
QString ResultSummary::lostValue() const { return result() ? QString::fromStdString(lostTimeValueText(lost())) : QString(); }
QString ResultSummary::lostUnit() const { return result() ? QString::fromStdString(lostTimeUnitText(lost())) : QString(); }

QString ResultSummary::tagLine() const { return result() ? QString::fromStdString(resultTagLine(*result())) : QString(); }

void ResultSummary::rebuildAttempts() {
  QVariantList rows;
  for (const AttemptRow& row : attemptRows(store_->state().sessionResults)) {
    rows.push_back(QVariantMap{{"label", QString::fromStdString(row.label)},
                               {"wpm", row.wpm},
                               {"accuracy", row.accuracy},
                               {"consistency", row.consistency},
                               {"rawWpm", row.rawWpm},
                               {"seconds", row.seconds},
                               {"latest", row.latest},
                               {"invalid", row.invalid}});
  }
  attempts_ = rows;
  emit attemptsChanged();
}

bool ResultSummary::favoriteShown() const { return store_ && store_->state().settings.mode == "quotes"; }

bool ResultSummary::favorited() const {
  if (!store_) return false;
  const StoreState& s = store_->state();
  // Favourites are matched by their whole text, and the target is held as code points, so it is
  // converted to UTF-8 once before the loop.
  const std::string text = toUtf8(s.target);
  for (const FavoriteQuote& f : s.favorites)
    if (f.text == text) return true;
  return false;
}

void ResultSummary::toggleFavorite() {
  if (!store_) return;
  const StoreState& s = store_->state();
  store_->core().toggleFavorite(favoriteFromTest(s.target, s.meta));
}

}  // namespace quillow
