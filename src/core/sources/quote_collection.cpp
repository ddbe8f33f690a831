// SPDX-License-Identifier: GPL-3.0-or-later
#include "sources/quote_collection.hpp"

#include <algorithm>
#include <array>

#include "text/json.hpp"
#include "text/lines.hpp"
#include "text/unicode.hpp"

namespace quillow {

namespace embedded {
// Turns a JSON document of quotes into records with a word count and a length class, and draws
// from them at random. The built-in quotes are parsed once into a shared vector; a
// default-constructed collection adopts it at its first loaded() call, while one built from given
// quotes indexes them in its constructor. The class index and the last draw are both kept as
// positions in that vector, so they hold only as long as it stays the same.
std::string_view quotes();
}

namespace {

// A name's place here is its slot in byClass_, so this order and that array's size belong
// together, and the names must equal those quoteLengthClass returns.
constexpr std::array<std::string_view, 4> kClasses{"short", "medium", "long", "thicc"};

int classIndex(std::string_view name) {
  for (std::size_t i = 0; i < kClasses.size(); ++i)
    if (kClasses[i] == name) return static_cast<int>(i);
  return -1;
}

DrawnQuote drawn(const Quote& q) { return {q.text, q.author, q.length}; }

// A uniform place in 0 … n−1, other than `avoid` where there is another.
std::size_t placeAvoiding(Random& random, std::size_t n, std::optional<std::size_t> avoid) {
  if (n < 2 || !avoid || *avoid >= n) return randomInt(random, n);
  const std::size_t k = randomInt(random, n - 1);
  // Shifts the places from the avoided one upward by one, which keeps the draw uniform: with n = 4
  // and avoid = 1, k = 0, 1, 2 becomes 0, 2, 3.
  return k >= *avoid ? k + 1 : k;
}

}  // namespace

std::string quoteLengthClass(int words) {
  if (words <= 14) return "short";
  if (words <= 35) return "medium";
  if (words <= 70) return "long";
  return "thicc";
}

std::optional<std::vector<Quote>> parseQuotes(std::string_view json) {
  const Json doc = Json::parse(json, nullptr, false);
  if (!doc.is_array()) return std::nullopt;
  std::vector<Quote> out;
  out.reserve(doc.size());
  for (const Json& q : doc) {
    if (!q.is_object()) return std::nullopt;
    const auto text = q.find("text");
    const auto author = q.find("author");
    if (text == q.end() || author == q.end() || !text->is_string() || !author->is_string()) return std::nullopt;
    Quote quote{fromUtf8(text->get<std::string>()), author->get<std::string>(), 0, {}};
    quote.words = wordCount(quote.text);
    quote.length = quoteLengthClass(quote.words);
    out.push_back(std::move(quote));
  }
  return out;
}

FavoriteQuote favoriteFromTest(std::u32string_view text, std::string_view caption) {
  const int words = wordCount(text);
  return {toUtf8(text), caption.empty() ? std::string("Unknown") : std::string(caption), words,
          quoteLengthClass(words)};
}

namespace {
const std::shared_ptr<const std::vector<Quote>>& builtInQuotes() {
  // The document is part of the program; the data tests keep it valid.
  static const auto builtIn =
      std::make_shared<const std::vector<Quote>>(parseQuotes(embedded::quotes()).value_or(std::vector<Quote>{}));
  return builtIn;
}
}  // namespace

void QuoteCollection::preload() { builtInQuotes(); }

QuoteCollection::QuoteCollection(std::vector<Quote> quotes)
    : all_(std::make_shared<const std::vector<Quote>>(std::move(quotes))) {
  // Needed here because loaded() builds the index only while all_ is still null.
  indexClasses();
}

// Appends without clearing, so it must run once per collection, after all_ is set; a second run
// would list each quote twice.
void QuoteCollection::indexClasses() const {
  for (std::size_t i = 0; i < all_->size(); ++i) {
    const int c = classIndex((*all_)[i].length);
    if (c >= 0) byClass_[c].push_back(i);
  }
}

const std::shared_ptr<const std::vector<Quote>>& QuoteCollection::loaded() const {
  if (!all_) {
    all_ = builtInQuotes();
    indexClasses();
  }
  return all_;
}

DrawnQuote QuoteCollection::pickQuote(const std::string& lengthSetting, const std::vector<FavoriteQuote>& favorites,
                                      Random& random) {
  // A favourite has no position in the collection, so this branch neither reads nor changes
  // lastDrawn_.
  if (lengthSetting == "favorite" && !favorites.empty()) {
    const FavoriteQuote& f = pick(random, favorites);
    DrawnQuote q{fromUtf8(f.text), f.author, f.length};
    // A stored favourite without a valid class is labelled by its own word count.
    if (classIndex(q.length) < 0) q.length = quoteLengthClass(wordCount(q.text));
    return q;
  }
  const std::vector<Quote>& all = *loaded();
  if (all.empty()) return {};
  // "favorite" without any favourites arrives here too and gives −1, which leads to the draw from
  // the whole collection.
  const int c = classIndex(lengthSetting);
  std::size_t index = 0;
  if (c >= 0 && !byClass_[c].empty()) {
    const std::vector<std::size_t>& ids = byClass_[c];
    // Translates the last draw from a collection position to a place in this class: with ids 2, 5,
    // 9 and a last draw of 5, place 1 is avoided. A last quote of another class is not found, and
    // nothing is avoided.
    const auto last = lastDrawn_ ? std::find(ids.begin(), ids.end(), *lastDrawn_) : ids.end();
    const auto avoid = last == ids.end() ? std::nullopt : std::optional(std::size_t(last - ids.begin()));
    index = ids[placeAvoiding(random, ids.size(), avoid)];
  } else {
    index = placeAvoiding(random, all.size(), lastDrawn_);
  }
  lastDrawn_ = index;
  return drawn(all[index]);
}

}  // namespace quillow
