// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/layout_match.hpp"

namespace quillow {

// Finds the layout that best explains recent key presses: TypedKeys keeps a bounded history,
// matchLayout drops the blanks from it, and agreement scores each candidate on the rest.
std::size_t agreement(const KeyboardLayout& layout, const std::vector<TypedKey>& typed) {
  std::size_t count = 0;
  for (const TypedKey& t : typed) {
    const std::string_view name = layout.keyOfCode(t.keycode);
    const KeyLevels* key = name.empty() ? nullptr : layout.key(name);
    if (!key) continue;
    for (int l = 0; l < kLevels; ++l) {
      if (key->chars[l] == t.ch && !key->dead(l)) {
        ++count;
        // Counts a press once even if the character sits on several levels.
        break;
      }
    }
  }
  return count;
}

std::size_t matchLayout(const std::vector<const KeyboardLayout*>& candidates, const std::vector<TypedKey>& typed,
                        std::size_t current, std::size_t minimum) {
  if (candidates.empty()) return current;
  std::vector<TypedKey> telling;
  for (const TypedKey& t : typed)
    if (t.ch > U' ') telling.push_back(t);
  // An out-of-range current starts from candidate 0. Only a strictly higher score replaces the
  // best so far, so a tie at 5 keeps the current layout.
  std::size_t best = current < candidates.size() ? current : 0;
  std::size_t bestScore = agreement(*candidates[best], telling);
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const std::size_t score = agreement(*candidates[i], telling);
    if (score > bestScore && score >= minimum) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

void TypedKeys::add(TypedKey key) {
  keys_.push_back(key);
  while (keys_.size() > capacity_) keys_.pop_front();
}

}  // namespace quillow
