// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recording's deletions in the results database's packed form and in the export's JSON form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metrics/recording.hpp"
#include "text/json.hpp"

namespace quillow {

// A format byte, then per deletion its time in microseconds (8 bytes) and the characters it took
// back (4 bytes), little-endian.
std::string packCorrections(const std::vector<Correction>& corrections);
// Null when `bytes` is not a whole packed form or holds a time below zero or a deletion of none.
std::optional<std::vector<Correction>> unpackCorrections(std::string_view bytes);

// { "t": [ms, …], "removed": [n, …] }, parallel columns as the keystrokes' are.
Json correctionsToJson(const std::vector<Correction>& corrections);
// Null when the columns are missing, of different lengths, or hold what no deletion can. Times are
// taken to the microsecond the packed form keeps, as keystrokes' are.
std::optional<std::vector<Correction>> correctionsFromJson(const Json& value);

}  // namespace quillow
