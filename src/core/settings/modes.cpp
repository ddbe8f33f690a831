// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/modes.hpp"

#include <array>

namespace quillow {

namespace {
// modeInfo indexes this table by enum value without a range check, so a mode added to Mode needs
// its row here at the same position.
constexpr std::array kModes{
    //       mode            id          label       topBar modifiers codeKeys lab
    ModeInfo{Mode::Time,     "time",     "time",     true,  true,     false,   false},
    ModeInfo{Mode::Words,    "words",    "words",    true,  true,     false,   false},
    ModeInfo{Mode::Quotes,   "quotes",   "quote",    true,  false,    false,   false},
    ModeInfo{Mode::Code,     "code",     "code",     true,  false,    true,    false},
    ModeInfo{Mode::Custom,   "custom",   "custom",   true,  false,    true,    false},
    ModeInfo{Mode::Adaptive, "adaptive", "train",    true,  true,     false,   false},
    ModeInfo{Mode::CodeLab,  "source",   "code lab", false, false,    true,    true},
    ModeInfo{Mode::Bible,    "bible",    "bible",    false, false,    false,   true},
    ModeInfo{Mode::Practice, "practice", "practice", false, false,    false,   true},
};
// Evaluated by the compiler through the static_assert below, so swapped rows never reach a running
// program.
constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (static_cast<std::size_t>(kModes[i].mode) != i) return false;
  return true;
}
static_assert(inEnumOrder(), "each mode's row stands at its value");
}  // namespace

std::span<const ModeInfo> modes() { return kModes; }

const ModeInfo& modeInfo(Mode mode) { return kModes[static_cast<std::size_t>(mode)]; }

std::string_view modeId(Mode mode) { return modeInfo(mode).id; }

// Matches ids, not labels: "adaptive" is found, while the button text "train" yields nothing.
std::optional<Mode> modeFromId(std::string_view id) {
  for (const ModeInfo& m : kModes)
    if (m.id == id) return m.mode;
  return std::nullopt;
}

bool isLabMode(Mode mode) { return modeInfo(mode).lab; }

std::string modeLabel(std::string_view word, std::string_view detail) {
  std::string label(word);
  if (!detail.empty()) label.append(" ").append(detail);
  return label;
}

// An empty detail and no match are different answers: "source" gives an empty view, "sources x"
// gives nothing. The returned view points into the caller's label and must not outlive that text.
std::optional<std::string_view> modeLabelDetail(std::string_view label, Mode mode) {
  const std::string_view word = modeId(mode);
  // The size is compared first, so the character after the word is read only when there is one.
  // Requiring a blank there stops a longer word from matching by its beginning.
  if (!label.starts_with(word) || (label.size() > word.size() && label[word.size()] != ' ')) return std::nullopt;
  label.remove_prefix(word.size());
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  return label;
}

}  // namespace quillow
