// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in quote collection, its length classes and the quote draw.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/random.hpp"
#include "sources/text_builder.hpp"

namespace quillow {

struct Quote {
  std::u32string text;
  std::string author;
  int words = 0;
  std::string length;
};

// "short" ≤ 14 words, "medium" 15 … 35, "long" 36 … 70, "thicc" ≥ 71.
std::string quoteLengthClass(int words);

// A JSON array of {text, author, …}; words and length are derived from the text.
// Not an array, or a record without string text and author → nullopt.
std::optional<std::vector<Quote>> parseQuotes(std::string_view json);

// The favourite record for a finished quote test: its text, the caption as author
// ("Unknown" when empty), its word count and length class.
FavoriteQuote favoriteFromTest(std::u32string_view text, std::string_view caption);

class QuoteCollection final : public QuoteSource {
 public:
  // The collection compiled into the program (parsed once, shared by every instance, on first
  // use); the draw returns an empty quote only if that document could not be read.
  QuoteCollection() = default;
  explicit QuoteCollection(std::vector<Quote> quotes);
  // Parses the built-in document now (any thread), so that the first draw finds it ready.
  static void preload();

  const std::vector<Quote>& quotes() const { return *loaded(); }

  // "favorite": a uniform draw from the favourites, or from the whole collection when there
  // are none. A class name: a uniform draw among its quotes; an unknown setting draws from
  // the whole collection. Never the quote drawn just before, where there is another. The label
  // is always the drawn quote's own class.
  DrawnQuote pickQuote(const std::string& lengthSetting, const std::vector<FavoriteQuote>& favorites,
                       Random& random) override;

 private:
  const std::shared_ptr<const std::vector<Quote>>& loaded() const;
  void indexClasses() const;

  mutable std::shared_ptr<const std::vector<Quote>> all_;
  mutable std::vector<std::size_t> byClass_[4];
  std::optional<std::size_t> lastDrawn_;  // index into the collection
};

}  // namespace quillow
