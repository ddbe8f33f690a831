#pragma once
// JSON forms of the learning data and results as the preference document and database store them.
#include <vector>

#include "metrics/result.hpp"
#include "sources/text_builder.hpp"
#include "text/json.hpp"

namespace quillow {

Json keyStatsToJson(const KeyStatsMap& stats);
// Entries that are not objects with a one-character key are skipped; bad numbers read as 0.
KeyStatsMap keyStatsFromJson(const Json& value);

Json favoritesToJson(const std::vector<FavoriteQuote>& favorites);
std::vector<FavoriteQuote> favoritesFromJson(const Json& value);

Json resultToJson(const TestResult& result);
std::optional<TestResult> resultFromJson(const Json& value);

}  // namespace quillow
