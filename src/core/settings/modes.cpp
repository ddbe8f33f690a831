#include "settings/modes.hpp"

#include <algorithm>
#include <array>

namespace quillow {

namespace {
constexpr std::array kModes{
    //       id          label       topBar modifiers codeKeys lab
    ModeInfo{"time",     "time",     true,  true,     false,   false},
    ModeInfo{"words",    "words",    true,  true,     false,   false},
    ModeInfo{"quotes",   "quote",    true,  false,    false,   false},
    ModeInfo{"code",     "code",     true,  false,    true,    false},
    ModeInfo{"custom",   "custom",   true,  false,    true,    false},
    ModeInfo{"adaptive", "train",    true,  true,     false,   false},
    ModeInfo{"source",   "code lab", false, false,    true,    true},
    ModeInfo{"bible",    "bible",    false, false,    false,   true},
    ModeInfo{"practice", "practice", false, false,    false,   true},
};
}  // namespace

std::span<const ModeInfo> modes() { return kModes; }

const ModeInfo* modeInfo(std::string_view id) {
  const auto it = std::find_if(kModes.begin(), kModes.end(), [&](const ModeInfo& m) { return m.id == id; });
  return it == kModes.end() ? nullptr : &*it;
}

bool isLabMode(std::string_view id) {
  const ModeInfo* mode = modeInfo(id);
  return mode && mode->lab;
}

}  // namespace quillow
