// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns raw preference values into what start-up hands to the store.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/app_store.hpp"
#include "text/json.hpp"
#include "window/window_placement.hpp"

namespace quillow::storage {

// Read together at start-up; "window" is the main window's placement (read by the host).
inline const std::vector<std::string> kStartupKeys = {"settings",     "keyStats",     "favorites",
                                                      "personalBest", "resume:source", "resume:bible",
                                                      "treeExpanded", "window"};
// Read by the host part after the above.
inline const std::vector<std::string> kProjectKeys = {"projectPaths", "lastSource"};

// Absent, null and unreadable values give the defaults; a damaged resume record reads as none and
// a damaged key statistic is left out, both counted in `damaged`.
StoredPreferences storedPreferencesFrom(const std::map<std::string, Json>& values);

// The window's placement stored under "window"; none when absent or unreadable.
std::optional<WindowPlacement> windowPlacementFrom(const std::map<std::string, Json>& values);

// The project root paths in order; entries that are not strings are skipped.
std::vector<std::string> projectPathsFrom(const Json& value);
// { rootPath, rel } of the last opened file, named by the last "/"-separated segment of rel.
std::optional<SourceRef> lastSourceFrom(const Json& value);

}  // namespace quillow::storage
