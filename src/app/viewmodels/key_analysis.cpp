// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/key_analysis.hpp"

#include <cmath>

#include "analysis/tips.hpp"
#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "navigation/screens.hpp"
#include "practice/lessons.hpp"
#include "qt_strings.hpp"
#include "sources/word_list.hpp"

namespace quillow {

// Takes the key statistics once, when the view is complete, then fills in the chart and the typing
// patterns as two separate reads come back. Each part has its own signal, so the view can show one
// before the others are there. After the start the selection changes only through setSelection,
// and both drills are handed to the store's core.
KeyAnalysis::KeyAnalysis(QObject* parent) : QObject(parent) {}

void KeyAnalysis::classBegin() { store_ = facadesOf(this).store; }

void KeyAnalysis::componentComplete() {
  if (!store_) return;
  const StoreState& s = store_->state();
  selection_ = s.trainingChars;
  heatmap_.reset(s.keyStats, selection_, *s.keyboard);
  weakKeys_.reset(s.keyStats);
  emit statsTaken();
  emit selectionChanged();
  store_->services().readResults(screenInfo(ScreenId::Analysis).resultRows, this, [this](std::vector<TestResult> rows) {
    chart_ = SpeedSeries::fromNewestFirst(rows);
    emit resultsChanged();
  });
  // A second read, because the patterns need recordings, which plain results do not carry. Neither
  // read waits for the other, so their signals may come in either order.
  store_->services().readRecentTests(screenInfo(ScreenId::Analysis).resultRows, this, [this](std::vector<StoredTest> tests) {
    std::vector<TestRecording> recordings;
    // Tests stored without a recording are passed over, so the patterns may rest on fewer tests
    // than were read.
    for (StoredTest& t : tests)
      if (t.recording) recordings.push_back(std::move(*t.recording));
    weakKeys_.setTypedInstead(recordings);
    slowPairs_ = slowestPairs(recordings);
    emit patternsTaken();
  });
}

QVariantList KeyAnalysis::tips() {
  QVariantList out;
  for (std::string_view tip : analysisTips()) {
    QStringList pieces;
    for (const std::string& piece : tipPieces(tip)) pieces.append(qstr(piece));
    // Goes in as one nested list, which keeps the pieces of a tip together as a single entry.
    out.append(pieces);
  }
  return out;
}

QVariantList KeyAnalysis::slowPairs() const {
  QVariantList out;
  // The mean is rounded to whole milliseconds, halves upwards: 142.5 becomes 143.
  for (const PairTiming& p : slowPairs_)
    out.push_back(QVariant::fromValue(SlowPairRow{QString::fromStdU32String(std::u32string{p.first, p.second}),
                                                  int(std::lround(p.meanMs)), int(p.samples)}));
  return out;
}

void KeyAnalysis::startPairDrill() {
  if (!store_ || slowPairs_.empty()) return;
  SystemRandom random;
  const std::u32string text = pairDrillText(slowPairs_, WordList::of(store_->state().settings.language).words(), random);
  // An empty text starts nothing and leaves the session as it is.
  if (!text.empty()) store_->core().startPracticeText(text, kLetterPairsLabel);
}

QString KeyAnalysis::drillText() const {
  return QString::fromStdString(drillButtonText(selection_, store_ && !store_->state().keyStats.empty()));
}

void KeyAnalysis::setSelection(std::vector<char32_t> selection) {
  selection_ = std::move(selection);
  // The heatmap is told before the signal, so a handler finds both in agreement.
  heatmap_.setSelection(selection_);
  emit selectionChanged();
}

void KeyAnalysis::toggleKey(int index) {
  if (index < 0 || index >= heatmap_.rowCount()) return;
  setSelection(toggledKey(selection_, heatmap_.keyAt(index)));
}

void KeyAnalysis::clearSelection() { setSelection({}); }

void KeyAnalysis::startDrill() {
  if (!store_) return;
  // The fallback reads the training characters as they are now, not as they were when the view was
  // created.
  store_->core().startAdaptive(selection_.empty() ? store_->state().trainingChars : selection_);
}

}  // namespace quillow
