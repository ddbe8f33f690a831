// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON in the core keeps the order of object keys, as stored documents have them.
#include <nlohmann/json.hpp>

namespace quillow {
using Json = nlohmann::ordered_json;
}
