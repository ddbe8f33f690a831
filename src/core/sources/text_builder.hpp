// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one entry through which the session gets a new text for the current settings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/random.hpp"
#include "settings/settings.hpp"
#include "sources/word_list.hpp"

namespace quillow {

struct FavoriteQuote {
  std::string text;
  std::string author;
  int words = 0;
  std::string length;
  bool operator==(const FavoriteQuote&) const = default;
};

struct GeneratedText {
  std::u32string target;
  std::string language;
  std::string modeLabel;
  std::optional<std::string> author;  // a quote's
};

struct BuilderContext {
  std::vector<char32_t> trainingChars;
  std::vector<FavoriteQuote> favorites;
};

// A quote drawn for a length setting: text, author and its own length class.
struct DrawnQuote {
  std::u32string text;
  std::string author;
  std::string length;
};

class QuoteSource {
 public:
  virtual ~QuoteSource() = default;
  virtual DrawnQuote pickQuote(const std::string& lengthSetting, const std::vector<FavoriteQuote>& favorites,
                               Random& random) = 0;
};

struct DrawnCode {
  std::u32string text;
  std::string languageName;
};

class CodeSource {
 public:
  virtual ~CodeSource() = default;
  virtual DrawnCode pickCode(const std::string& languageId, int snippetCount, Random& random) = 0;
};

// The fixed text of the code lab when no project file can be opened.
inline constexpr const char32_t* kSourcePlaceholder =
    U"Add a project folder in the Browse tab, then pick a file to type.";

class TextBuilder {
 public:
  // Every language's list from the program.
  explicit TextBuilder(Random& random) : random_(random) {}
  // One list for every language.
  TextBuilder(const WordList& words, Random& random) : fixed_(&words), random_(random) {}

  // The quote and code collections plug in here; without them those modes fall back to
  // the default word text.
  void setQuoteSource(QuoteSource* quotes) { quotes_ = quotes; }
  void setCodeSource(CodeSource* code) { code_ = code; }

  GeneratedText build(const Settings& settings, const BuilderContext& context) const;

  // The word list of a language.
  const WordList& words(Language language) const { return fixed_ ? *fixed_ : WordList::of(language); }
  Random& random() const { return random_; }

 private:
  GeneratedText fallbackText(const Settings& settings) const;
  GeneratedText wordText(const Settings& settings, std::size_t count, const std::string& label) const;

  const WordList* fixed_ = nullptr;
  Random& random_;
  QuoteSource* quotes_ = nullptr;
  CodeSource* code_ = nullptr;
};

// The mode label of a word text: the mode's label, then " · " and the language unless it is
// English ("words 25 · german"; English texts keep the labels stored before languages existed).
std::string wordTextLabel(const std::string& label, Language language);

// Snippets joined for a code size: short 1, medium 3, long 6, anything else 1.
int snippetCountFor(const std::string& codeSize);
// Word count of a time test: five words a second, 60 … 600.
std::size_t timeModeWordCount(int timeOption);

}  // namespace quillow
