// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/text_builder.hpp"

#include <algorithm>

#include "sources/custom_text.hpp"
#include "sources/word_texts.hpp"
#include "text/unicode.hpp"

namespace quillow {

// Chooses by mode where the next text comes from and returns it with its language, label and, for
// a quote, its author. Quotes and code come from the plugged-in sources, the word modes draw from
// the list of the set language, and whatever no branch handles ends in a 25-word text. The counts
// and labels are worked out by small free functions.
int snippetCountFor(const std::string& codeSize) {
  if (codeSize == "medium") return 3;
  if (codeSize == "long") return 6;
  return 1;
}

std::size_t timeModeWordCount(int timeOption) {
  // The long long factor keeps the product from overflowing an int before the clamp: 30 gives 150,
  // 5 gives 25 and is raised to 60, 200 gives 1000 and is cut to 600.
  return static_cast<std::size_t>(std::clamp(timeOption * 5LL, 60LL, 600LL));
}

std::string wordTextLabel(const std::string& label, Language language) {
  if (language == Language::English) return label;
  return labelWithLanguage(label, languageId(language));
}

GeneratedText TextBuilder::wordText(const Settings& s, std::size_t count, const std::string& label) const {
  return {randomWords(words(s.language), count, s.modifiers, random_, {s.language, s.languagePunctuation}),
          std::string(languageId(s.language)), wordTextLabel(label, s.language), std::nullopt};
}

GeneratedText TextBuilder::fallbackText(const Settings& s) const { return wordText(s, 25, "words 25"); }

GeneratedText TextBuilder::build(const Settings& s, const BuilderContext& context) const {
  const Mode mode = s.mode;
  if (mode == Mode::Time) return wordText(s, timeModeWordCount(s.timeOption), "time " + std::to_string(s.timeOption));
  if (mode == Mode::Words)
    return wordText(s, static_cast<std::size_t>(s.wordsOption), "words " + std::to_string(s.wordsOption));
  if (mode == Mode::Quotes && quotes_) {
    DrawnQuote q = quotes_->pickQuote(s.quoteLength, context.favorites, random_);
    // Only the text is moved out, so the length and author of q can still be read after it.
    return {std::move(q.text), "english", "quote " + q.length, q.author};
  }
  if (mode == Mode::Code && code_) {
    DrawnCode c = code_->pickCode(s.codeLang, snippetCountFor(s.codeSize), random_);
    return {std::move(c.text), c.languageName, "code " + c.languageName, std::nullopt};
  }
  if (mode == Mode::CodeLab) {
    return {kSourcePlaceholder, "source", "source", std::nullopt};
  }
  if (mode == Mode::Custom) {
    const std::u32string raw = fromUtf8(s.customText);
    std::u32string text = s.customIsCode ? normalizeCode(raw) : normalizeProse(raw);
    // Input of nothing but blanks is empty after normalising; random words then stand in, still
    // under the custom labels.
    if (text.empty()) text = randomWords(words(s.language), 25, s.modifiers, random_, {s.language, s.languagePunctuation});
    return {std::move(text), s.customIsCode ? "custom code" : "custom", "custom", std::nullopt};
  }
  if (mode == Mode::Adaptive) {
    const std::size_t count = s.wordsOption > 0 ? static_cast<std::size_t>(s.wordsOption) : 25;
    // Used for the label alone. With no training characters it reads "train weak keys", and
    // adaptiveWords draws from the whole list.
    std::u32string drill(context.trainingChars.begin(), context.trainingChars.end());
    return {adaptiveWords(words(s.language), context.trainingChars, count, s.modifiers, random_,
                          {s.language, s.languagePunctuation}),
            "adaptive",
            "train " + (drill.empty() ? std::string("weak keys") : toUtf8(drill)), std::nullopt};
  }
  // Reached by quote or code mode when its source is null.
  return fallbackText(s);
}

}  // namespace quillow
