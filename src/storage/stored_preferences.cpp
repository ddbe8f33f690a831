// SPDX-License-Identifier: GPL-3.0-or-later
#include "stored_preferences.hpp"

#include <cmath>
#include <limits>

#include "formats/json_forms.hpp"

namespace quillow::storage {

namespace {

// Raw values are looked up by key and converted one at a time, so a bad value costs its own field
// and not the rest. A missing key reads as JSON null, which lets each conversion treat absent and
// null alike. Damage to key statistics and resume records adds up in one counter.
const Json& valueOf(const std::map<std::string, Json>& values, const std::string& key) {
  // Static because callers keep the returned reference.
  static const Json null;
  auto it = values.find(key);
  return it == values.end() ? null : it->second;
}

// Whole numbers only (87 or 87.0); anything else is 0.
int personalBestFrom(const Json& value) {
  // Unsigned values are tested first because is_number_integer() accepts them too, and a huge one
  // read as int64 could turn negative.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    return n > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? 0 : static_cast<int>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n < 0 || n > std::numeric_limits<int>::max() ? 0 : static_cast<int>(n);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 87.5 fails the floor test, as does NaN; infinity fails the upper bound. The range is checked
    // before the cast, which is undefined for values outside int.
    return d == std::floor(d) && d >= 0 && d <= std::numeric_limits<int>::max() ? static_cast<int>(d) : 0;
  }
  return 0;
}

}  // namespace

StoredPreferences storedPreferencesFrom(const std::map<std::string, Json>& values) {
  StoredPreferences out;
  const Json& settings = valueOf(values, "settings");
  out.settings = settings.is_object() ? settings : Json::object();
  out.keyStats = keyStatsFromJson(valueOf(values, "keyStats"), &out.damaged);
  out.favorites = favoritesFromJson(valueOf(values, "favorites"));
  out.personalBest = personalBestFrom(valueOf(values, "personalBest"));
  const Json& tree = valueOf(values, "treeExpanded");
  if (tree.is_object())
    for (auto it = tree.begin(); it != tree.end(); ++it)
      if (it.value().is_boolean()) out.treeExpanded[it.key()] = it.value().get<bool>();
  const Json& source = valueOf(values, "resume:source");
  const Json& bible = valueOf(values, "resume:bible");
  out.resumeSource = sourceResumeFromJson(source);
  out.resumeBible = bibleResumeFromJson(bible);
  // Adds to what keyStatsFromJson may have counted. A source record that is present but
  // unreadable, with no bible record, adds 1 + 0.
  out.damaged += (!source.is_null() && !out.resumeSource) + (!bible.is_null() && !out.resumeBible);
  return out;
}

std::optional<WindowPlacement> windowPlacementFrom(const std::map<std::string, Json>& values) {
  return windowPlacementFromJson(valueOf(values, "window"));
}

std::vector<std::string> projectPathsFrom(const Json& value) {
  std::vector<std::string> paths;
  if (!value.is_array()) return paths;
  for (const Json& p : value)
    if (p.is_string()) paths.push_back(p.get<std::string>());
  return paths;
}

std::optional<SourceRef> lastSourceFrom(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  auto root = value.find("rootPath");
  auto rel = value.find("rel");
  if (root == value.end() || rel == value.end() || !root->is_string() || !rel->is_string()) return std::nullopt;
  SourceRef ref{root->get<std::string>(), rel->get<std::string>(), {}};
  // "src/main.rs" gives "main.rs". Without a slash rfind returns npos, and npos + 1 wraps to 0, so
  // the whole of rel is the name.
  ref.name = ref.rel.substr(ref.rel.rfind('/') + 1);
  return ref;
}

}  // namespace quillow::storage
