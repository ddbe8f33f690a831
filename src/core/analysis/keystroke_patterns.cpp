// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/keystroke_patterns.hpp"

#include <algorithm>
#include <map>

#include "text/unicode.hpp"

namespace quillow {

namespace {

// Finds mistyping and slow letter pairs in stored recordings and builds practice text from the
// pairs. Characters count as letters when their lower and upper case differ, so digits and
// punctuation never form a pair. The pairs from slowestPairs are in lower case and can be handed
// to pairDrillText, which searches the word list for them as they are. Both rankings use a stable
// sort, so ties keep the order in which they were gathered.
bool isLetter(char32_t ch) { return toLower(ch) != toUpper(ch); }

}  // namespace

std::vector<Confusion> confusionsFor(const std::vector<TestRecording>& recordings, char32_t key, std::size_t top) {
  const char32_t wanted = toLower(key);
  std::vector<Confusion> out;
  for (const TestRecording& rec : recordings)
    for (const Keystroke& k : rec.keystrokes) {
      // Only the expected key is compared without case; `typed` stays as it was, so "s" and "S"
      // are separate confusions.
      if (k.correct || k.expected == 0 || toLower(k.expected) != wanted) continue;
      auto it = std::find_if(out.begin(), out.end(), [&](const Confusion& c) { return c.typed == k.typed; });
      if (it == out.end()) out.push_back({k.typed, 1});
      else ++it->count;
    }
  std::stable_sort(out.begin(), out.end(), [](const Confusion& a, const Confusion& b) { return a.count > b.count; });
  if (out.size() > top) out.resize(top);
  return out;
}

std::vector<PairTiming> slowestPairs(const std::vector<TestRecording>& recordings, int minSamples, std::size_t top) {
  std::map<std::pair<char32_t, char32_t>, std::pair<double, int>> sums;
  for (const TestRecording& rec : recordings) {
    // Reset for each recording, so no pair spans two tests.
    const Keystroke* previous = nullptr;
    for (const Keystroke& k : rec.keystrokes) {
      // The index must advance by exactly one: after a deletion or a retyped position the two
      // keystrokes are not neighbours in the text, and their gap would not be the time of the
      // pair.
      if (previous && previous->correct && k.correct && k.index == previous->index + 1 && isLetter(k.expected) &&
          isLetter(previous->expected)) {
        auto& [total, count] = sums[{toLower(previous->expected), toLower(k.expected)}];
        total += k.t - previous->t;
        ++count;
      }
      previous = &k;
    }
  }
  std::vector<PairTiming> out;
  for (const auto& [pair, sum] : sums)
    if (sum.second >= minSamples) out.push_back({pair.first, pair.second, sum.first / sum.second, sum.second});
  std::stable_sort(out.begin(), out.end(), [](const PairTiming& a, const PairTiming& b) { return a.meanMs > b.meanMs; });
  if (out.size() > top) out.resize(top);
  return out;
}

std::u32string pairDrillText(const std::vector<PairTiming>& pairs, const std::vector<std::u32string>& words,
                             Random& random, std::size_t wordCount) {
  std::vector<std::vector<const std::u32string*>> holding;
  for (const PairTiming& p : pairs) {
    const std::u32string pair{p.first, p.second};
    std::vector<const std::u32string*> found;
    for (const std::u32string& w : words)
      if (w.find(pair) != std::u32string::npos) found.push_back(&w);
    // Pairs that no word holds are dropped here, so they take no turn and each candidate list has
    // at least one word.
    if (!found.empty()) holding.push_back(std::move(found));
  }
  std::u32string text;
  if (holding.empty()) return text;
  for (std::size_t i = 0; i < wordCount; ++i) {
    const auto& candidates = holding[i % holding.size()];
    // The upper bound keeps the index inside the list even if the scaled random number reaches its
    // size.
    const auto pick = std::min(candidates.size() - 1, std::size_t(random.next() * double(candidates.size())));
    if (!text.empty()) text += U' ';
    text += *candidates[pick];
  }
  return text;
}

}  // namespace quillow
