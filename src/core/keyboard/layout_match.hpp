// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the typed keys say about the layout: each key event's keycode and the character it
// produced, matched against candidate layouts.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "keyboard/layout.hpp"

namespace quillow {

struct TypedKey {
  std::uint32_t keycode = 0;  // xkb keycode (evdev + 8), as the window system reports it
  char32_t ch = 0;            // the character the key event produced
};

// How many of `typed` the layout agrees with: the key with that keycode types that character on
// one of its levels. Keys the layout does not know, and blanks, say nothing.
std::size_t agreement(const KeyboardLayout& layout, const std::vector<TypedKey>& typed);

// The candidate the typed keys fit best; `current` unless another agrees with strictly more of
// them (and with at least `minimum`). Nothing is chosen from an empty candidate list: `current`.
std::size_t matchLayout(const std::vector<const KeyboardLayout*>& candidates, const std::vector<TypedKey>& typed,
                        std::size_t current, std::size_t minimum = 3);

// The last keys typed, at most `capacity`, for matching.
class TypedKeys {
 public:
  explicit TypedKeys(std::size_t capacity = 40) : capacity_(capacity) {}
  void add(TypedKey key);
  std::vector<TypedKey> keys() const { return {keys_.begin(), keys_.end()}; }
  void clear() { keys_.clear(); }

 private:
  std::size_t capacity_;
  std::deque<TypedKey> keys_;
};

}  // namespace quillow
