// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A keyboard layout: the characters of levels 1-4 on each physical key (by its xkb name, AE01 …
// AB10), the board's geometry, and where a character lives.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillow {

enum class Geometry { Ansi, Iso, Jis };

// A layout and its variant as xkeyboard-config names them: "de", "us(dvorak)".
struct LayoutName {
  std::string layout = "us";
  std::string variant;
  std::string id() const;
  bool operator==(const LayoutName&) const = default;
};
// "de", "us(dvorak)", "ch(de)"; nothing for a name that is not a plain layout id (only lower-case
// letters, digits and _ for the layout; letters, digits, _ and - for the variant).
std::optional<LayoutName> parseLayoutId(std::string_view id);

// The layouts and variants of comma-separated lists as the X server's rules names and the
// system's locale settings give them: "de,us" with "nodeadkeys," is de(nodeadkeys) and us. A name
// that is not a plain layout id reads as us.
std::vector<LayoutName> layoutsOfLists(std::string_view layouts, std::string_view variants);

// Levels: 0 base, 1 Shift, 2 AltGr, 3 Shift+AltGr.
inline constexpr int kLevels = 4;

struct KeyLevels {
  std::array<char32_t, kLevels> chars{};  // 0: nothing on that level
  std::uint8_t deadMask = 0;              // bit l: level l is a dead key (chars[l] its mark)
  std::uint32_t keycode = 0;              // the xkb keycode (evdev + 8)
  bool dead(int level) const { return (deadMask >> level) & 1; }
};

// Where a character is typed: the key and the lowest level giving it (not through a dead key).
struct KeyPlace {
  std::string key;
  int level = 0;
};

class KeyboardLayout {
 public:
  KeyboardLayout() = default;
  KeyboardLayout(LayoutName name, std::string description, Geometry geometry, std::map<std::string, KeyLevels> keys);

  const LayoutName& name() const { return name_; }
  const std::string& description() const { return description_; }
  Geometry geometry() const { return geometry_; }
  const std::map<std::string, KeyLevels>& keys() const { return keys_; }
  // The key called `name`, or nullptr.
  const KeyLevels* key(std::string_view name) const;
  // The character on level `level` of key `name` (0 when there is none or it is dead).
  char32_t charAt(std::string_view name, int level = 0) const;
  // The key that produces `ch` with the fewest modifiers (board keys before others).
  std::optional<KeyPlace> locate(char32_t ch) const;
  // The name of the key with xkb keycode `keycode`, or "".
  std::string_view keyOfCode(std::uint32_t keycode) const;
  // Whether some key has a character on the AltGr levels.
  bool hasAltGr() const { return hasAltGr_; }

 private:
  LayoutName name_;
  std::string description_;
  Geometry geometry_ = Geometry::Ansi;
  std::map<std::string, KeyLevels> keys_;
  std::unordered_map<char32_t, KeyPlace> places_;
  std::unordered_map<std::uint32_t, std::string> byCode_;
  bool hasAltGr_ = false;
};

// The layout used when no other is known: US QWERTY on an ANSI board.
const KeyboardLayout& usLayout();

// The board's geometry for a keyboard model and layout: JIS for the Japanese models and layout,
// ANSI for the 101/104-key models and for us on any model, else ISO.
Geometry geometryFor(std::string_view model, std::string_view layout);

// The character keys of the board, row by row (digits, top, home, bottom), in the order drawn.
const std::vector<std::string>& boardRowKeys(Geometry geometry, int row);

}  // namespace quillow
