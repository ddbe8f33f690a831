// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/word_texts.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace quillow {

namespace {

constexpr double kNumberChance = 0.18;
constexpr double kCapitalChance = 0.18;
constexpr double kWrapChance = 0.04;
constexpr std::size_t kMinDrillCandidates = 5;

std::u32string capitalised(std::u32string word) {
  if (!word.empty()) word[0] = toUpper(word[0]);
  return word;
}

bool endsSentence(const std::u32string& word) {
  return !word.empty() && (word.back() == U'.' || word.back() == U'!' || word.back() == U'?');
}

void punctuate(std::vector<std::u32string>& words, Random& random) {
  static const char32_t* const kWraps[3][2] = {{U"\"", U"\""}, {U"(", U")"}, {U"'", U"'"}};
  static const char32_t* const kEnds[5] = {U".", U".", U".", U"?", U"!"};
  bool capitaliseNext = true;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::u32string& word = words[i];
    if (capitaliseNext) {
      word = capitalised(std::move(word));
      capitaliseNext = false;
    }
    if (random.next() < kWrapChance) {
      const auto& pair = kWraps[randomInt(random, 3)];
      word = pair[0] + word + pair[1];
    }
    if (i + 1 == words.size()) break;
    const double r = random.next();
    if (r < 0.04) word += U',';
    else if (r < 0.06) word += U';';
    else if (r < 0.075) word += U':';
    else if (r < 0.12) {
      word += kEnds[randomInt(random, 5)];
      capitaliseNext = true;
    }
  }
  if (!words.empty() && !endsSentence(words.back())) words.back() += U'.';
}

}  // namespace

std::vector<std::u32string> applyModifiers(const std::vector<std::u32string>& input,
                                           const Modifiers& modifiers, Random& random) {
  std::vector<std::u32string> words = input;
  if (modifiers.numbers) {
    for (auto& word : words) {
      if (random.next() < kNumberChance) {
        const auto n = randomInt(random, 9000) + 100;
        std::string digits = std::to_string(n);
        word.assign(digits.begin(), digits.end());
      }
    }
  }
  if (modifiers.punctuation) {
    punctuate(words, random);
  } else if (modifiers.capitals) {
    for (auto& word : words)
      if (random.next() < kCapitalChance) word = capitalised(std::move(word));
  }
  return words;
}

std::u32string joinWords(const std::vector<std::u32string>& words) {
  std::u32string text;
  std::size_t size = words.empty() ? 0 : words.size() - 1;
  for (const auto& w : words) size += w.size();
  text.reserve(size);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i) text += U' ';
    text += words[i];
  }
  return text;
}

static std::u32string drawFrom(const std::vector<const std::u32string*>& pool, std::size_t count,
                               const Modifiers& modifiers, Random& random) {
  std::vector<std::u32string> words;
  words.reserve(count);
  for (std::size_t i = 0; i < count && !pool.empty(); ++i) words.push_back(*pool[randomInt(random, pool.size())]);
  return joinWords(applyModifiers(words, modifiers, random));
}

std::u32string randomWords(const WordList& list, std::size_t count, const Modifiers& modifiers, Random& random) {
  std::vector<const std::u32string*> pool;
  pool.reserve(list.words().size());
  for (const auto& w : list.words()) pool.push_back(&w);
  return drawFrom(pool, count, modifiers, random);
}

std::u32string adaptiveWords(const WordList& list, const std::vector<char32_t>& drillChars, std::size_t count,
                             const Modifiers& modifiers, Random& random) {
  std::vector<char32_t> lowered;
  for (char32_t c : drillChars) lowered.push_back(toLower(c));
  std::vector<const std::u32string*> candidates;
  for (const auto& w : list.words()) {
    if (lowered.empty() ||
        std::any_of(lowered.begin(), lowered.end(), [&](char32_t c) { return w.find(c) != std::u32string::npos; }))
      candidates.push_back(&w);
  }
  if (candidates.size() < kMinDrillCandidates) {
    candidates.clear();
    for (const auto& w : list.words()) candidates.push_back(&w);
  }
  return drawFrom(candidates, count, modifiers, random);
}

}  // namespace quillow
