#pragma once
// The test modes: their ids, top-bar labels and what each mode's text asks of the keys.
#include <span>
#include <string_view>

namespace quillow {

struct ModeInfo {
  std::string_view id;     // the stored value of settings.mode
  std::string_view label;  // the top bar's button text
  bool inTopBar;           // chosen in the top bar (the lab modes are entered through sections)
  bool modifiers;          // punctuation, numbers and capitals apply
  bool codeKeys;           // Tab indents and Enter types a line break
  bool lab;                // a section with its own screen and auto-pause
};

// In top-bar order, then the lab modes.
std::span<const ModeInfo> modes();
// The row of `id`, or nullptr for an unknown mode.
const ModeInfo* modeInfo(std::string_view id);
bool isLabMode(std::string_view id);

}  // namespace quillow
