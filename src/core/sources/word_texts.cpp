// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/word_texts.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace quillow {

namespace {

// Draws words uniformly from a pool, dresses them with numbers, punctuation or capitals and joins
// them with single blanks. randomWords and adaptiveWords differ only in the pool they build;
// drawFrom then draws all the words before applyModifiers changes them. The pools hold pointers
// into the WordList, which must therefore outlive the call. The draws share the caller's Random,
// so adding or reordering one changes the text a given random sequence leads to.
constexpr double kNumberChance = 0.18;
constexpr double kCapitalChance = 0.18;
constexpr double kWrapChance = 0.04;
constexpr std::size_t kMinDrillCandidates = 5;

// The language's own question mark counts even when the style does not ask for own punctuation. A
// last word closed by a quote or bracket does not count, so punctuate adds a full stop after it.
bool endsSentence(const std::u32string& word, Language language) {
  const char32_t question = languageInfo(language).punctuation.question[0];
  return !word.empty() && (word.back() == U'.' || word.back() == U'!' || word.back() == U'?' ||
                           word.back() == question);
}

void punctuate(std::vector<std::u32string>& words, Random& random, WordsLanguage style) {
  const LanguagePunctuation own = languageInfo(style.language).punctuation;
  const std::u32string_view open = style.ownPunctuation ? own.openQuote : U"\"";
  const std::u32string_view close = style.ownPunctuation ? own.closeQuote : U"\"";
  // With own punctuation the single pair equals the double pair, so two of the three wraps then
  // give the language's quotes.
  const std::u32string_view single = style.ownPunctuation ? own.openQuote : U"'";
  const std::u32string_view singleClose = style.ownPunctuation ? own.closeQuote : U"'";
  const std::u32string_view wraps[3][2] = {{open, close}, {U"(", U")"}, {single, singleClose}};
  const std::u32string_view question = style.ownPunctuation ? own.question : U"?";
  const bool inverted = style.ownPunctuation && own.invertedMarks;
  bool capitaliseNext = true;
  std::size_t sentenceStart = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::u32string& word = words[i];
    // The capital comes before the wrap, because afterwards the word may begin with a quote or
    // bracket instead of its letter.
    if (capitaliseNext) {
      word = capitalised(std::move(word), style.language);
      capitaliseNext = false;
      sentenceStart = i;
    }
    if (random.next() < kWrapChance) {
      const auto& pair = wraps[randomInt(random, 3)];
      word = std::u32string(pair[0]) + word + std::u32string(pair[1]);
    }
    // The last word gets no random mark; the line after the loop closes the text.
    if (i + 1 == words.size()) break;
    // One draw against rising limits: 4% comma, 2% semicolon, 1.5% colon, 4.5% sentence end,
    // otherwise no mark. A value of 0.07, for example, gives a colon.
    const double r = random.next();
    if (r < 0.04) word += U',';
    else if (r < 0.06) word += U';';
    else if (r < 0.075) word += U':';
    else if (r < 0.12) {
      // ".", ".", ".", "?", "!": a full stop three times as often as either of the others.
      const auto end = randomInt(random, 5);
      if (end < 3) word += U'.';
      else {
        word += end == 3 ? question : U"!";
        // The opening mark goes to the word that began this sentence, in front of any wrap it
        // already has. In a one-word sentence that is the current word itself.
        if (inverted) words[sentenceStart].insert(0, 1, end == 3 ? U'\u00BF' : U'\u00A1');
      }
      capitaliseNext = true;
    }
  }
  if (!words.empty() && !endsSentence(words.back(), style.language)) words.back() += U'.';
}

}  // namespace

std::vector<std::u32string> applyModifiers(const std::vector<std::u32string>& input,
                                           const Modifiers& modifiers, Random& random, WordsLanguage style) {
  std::vector<std::u32string> words = input;
  if (modifiers.numbers) {
    for (auto& word : words) {
      if (random.next() < kNumberChance) {
        // Gives 100 to 9099, so a number has three or four digits.
        const auto n = randomInt(random, 9000) + 100;
        std::string digits = std::to_string(n);
        word.assign(digits.begin(), digits.end());
      }
    }
  }
  // Runs after the numbers, so that marks attach to the digits instead of being overwritten.
  // Random capitals apply only without punctuation, which sets its own at sentence starts.
  if (modifiers.punctuation) {
    punctuate(words, random, style);
  } else if (modifiers.capitals) {
    for (auto& word : words)
      if (random.next() < kCapitalChance) word = capitalised(std::move(word), style.language);
  }
  return words;
}

std::u32string joinWords(const std::vector<std::u32string>& words) {
  std::u32string text;
  // The separators number one less than the words; the test for empty keeps the unsigned
  // subtraction from wrapping.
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
                               const Modifiers& modifiers, Random& random, WordsLanguage style) {
  std::vector<std::u32string> words;
  words.reserve(count);
  // An empty pool ends the loop at once, so randomInt is not asked for a place among none and the
  // text comes out empty.
  for (std::size_t i = 0; i < count && !pool.empty(); ++i) words.push_back(*pool[randomInt(random, pool.size())]);
  return joinWords(applyModifiers(words, modifiers, random, style));
}

std::u32string randomWords(const WordList& list, std::size_t count, const Modifiers& modifiers, Random& random,
                           WordsLanguage style) {
  std::vector<const std::u32string*> pool;
  pool.reserve(list.words().size());
  for (const auto& w : list.words()) pool.push_back(&w);
  return drawFrom(pool, count, modifiers, random, style);
}

std::u32string adaptiveWords(const WordList& list, const std::vector<char32_t>& drillChars, std::size_t count,
                             const Modifiers& modifiers, Random& random, WordsLanguage style) {
  std::vector<char32_t> lowered;
  for (char32_t c : drillChars) lowered.push_back(toLower(c));
  std::vector<const std::u32string*> candidates;
  for (const auto& w : list.words()) {
    if (lowered.empty() ||
        std::any_of(lowered.begin(), lowered.end(), [&](char32_t c) { return w.find(c) != std::u32string::npos; }))
      candidates.push_back(&w);
  }
  // Too few matches would repeat the same handful of words: if only 3 contain a drill character,
  // the pool is refilled with the whole list, even when that list is itself shorter than 5.
  if (candidates.size() < kMinDrillCandidates) {
    candidates.clear();
    for (const auto& w : list.words()) candidates.push_back(&w);
  }
  return drawFrom(candidates, count, modifiers, random, style);
}

}  // namespace quillow
