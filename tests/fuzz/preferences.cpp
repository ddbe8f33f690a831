// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences reader on any prefs.json: the document is read as start-up reads it, and what it
// gives the store is plausible and survives being written and read again; ranking and merging
// the key statistics it gives overflows nothing.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "analysis/key_stats.hpp"
#include "formats/json_forms.hpp"
#include "formats/record_checks.hpp"
#include "fuzz_check.hpp"
#include "stored_preferences.hpp"
#include "text/json_reading.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillow;
  const Json document = parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document.is_object()) return 0;
  std::map<std::string, Json> values;
  for (const std::string& key : storage::kStartupKeys)
    if (auto it = document.find(key); it != document.end()) values.emplace(key, *it);
  const StoredPreferences stored = storage::storedPreferencesFrom(values);

  QUILLOW_FUZZ_CHECK(stored.keyStats.size() <= limits::kMaxDistinctChars);
  for (const auto& [ch, stats] : stored.keyStats.entries()) QUILLOW_FUZZ_CHECK(isPlausibleKeyStats(stats));
  QUILLOW_FUZZ_CHECK(keyStatsFromJson(keyStatsToJson(stored.keyStats)) == stored.keyStats);
  (void)rankWeakKeys(mergedKeyStats(stored.keyStats, stored.keyStats), 0);
  (void)pickTrainingChars(stored.keyStats);

  if (stored.resumeSource) {
    QUILLOW_FUZZ_CHECK(isPlausibleSnapshot(stored.resumeSource->snap));
    QUILLOW_FUZZ_CHECK(sourceResumeFromJson(parseJson(resumeRecordToJson(*stored.resumeSource).dump())) ==
                       stored.resumeSource);
  }
  if (stored.resumeBible) {
    QUILLOW_FUZZ_CHECK(isPlausibleSnapshot(stored.resumeBible->snap));
    QUILLOW_FUZZ_CHECK(bibleResumeFromJson(parseJson(resumeRecordToJson(*stored.resumeBible).dump())) ==
                       stored.resumeBible);
  }
  return 0;
}
