// SPDX-License-Identifier: GPL-3.0-or-later
#include "xkb_keymaps.hpp"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace quillow {

namespace {

// The spacing mark a dead key shows, for dead_grave … dead_ogonek.
char32_t deadKeyMark(xkb_keysym_t sym) {
  // In the order of the consecutive keysyms, so the difference is the index: dead_circumflex lies
  // 2 past dead_grave and gives '^'.
  static constexpr std::array<char32_t, 13> kMarks{U'`', U'\u00b4', U'^', U'~', U'\u00af', U'\u02d8', U'\u02d9',
                                                   U'\u00a8', U'\u02da', U'\u02dd', U'\u02c7', U'\u00b8', U'\u02db'};
  if (sym >= XKB_KEY_dead_grave && sym <= XKB_KEY_dead_ogonek) return kMarks[sym - XKB_KEY_dead_grave];
  return 0;
}

// Carries what readKey() needs through libxkbcommon's void pointer. Its pointers are borrowed from
// layoutOfKeymap() and hold for one walk over the keys.
struct KeyWalk {
  xkb_keymap* keymap;
  xkb_state* state;
  xkb_mod_mask_t shift, levelThree;
  unsigned group;
  std::map<std::string, KeyLevels>* keys;
};

// Called once per keycode. It sets the state to each modifier combination in turn and stores the
// character that the key then gives.
void readKey(xkb_keymap*, xkb_keycode_t code, void* data) {
  auto* walk = static_cast<KeyWalk*>(data);
  const char* name = xkb_keymap_key_get_name(walk->keymap, code);
  if (!name || xkb_keymap_num_layouts_for_key(walk->keymap, code) == 0) return;
  KeyLevels levels;
  levels.keycode = code;
  // The index is the level: 0 plain, 1 Shift, 2 AltGr, 3 Shift with AltGr. `chars` and the bits of
  // `deadMask` use the same numbering.
  const std::array<xkb_mod_mask_t, kLevels> mods{0, walk->shift, walk->levelThree, walk->shift | walk->levelThree};
  bool any = false;
  // A key of one or two levels types its own characters with AltGr held: it has no AltGr levels.
  const int levelCount = int(xkb_keymap_num_levels_for_key(walk->keymap, code, walk->group));
  for (int l = 0; l < kLevels; ++l) {
    if (l >= 2 && (!walk->levelThree || levelCount <= 2)) break;
    // Passes the modifiers as depressed and the group as the locked layout, with zeros elsewhere,
    // so nothing remains from the previous level.
    xkb_state_update_mask(walk->state, mods[l], 0, 0, 0, 0, walk->group);
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(walk->state, code);
    if (sym == XKB_KEY_NoSymbol) continue;
    if (const char32_t mark = deadKeyMark(sym)) {
      levels.chars[l] = mark;
      // One bit per level: a key that is dead on levels 1 and 2 ends with a mask of 2 | 4 = 6.
      levels.deadMask |= std::uint8_t(1u << l);
    } else if (const std::uint32_t ch = xkb_keysym_to_utf32(sym); ch >= 0x20 && ch != 0x7f) {
      levels.chars[l] = ch;
    } else if (sym == XKB_KEY_Return) {
      // Return converts to 0x0d, which the range test above rejects, so it is admitted by keysym.
      // Other control keys such as Escape get no character.
      levels.chars[l] = U'\r';
    }
    any = any || levels.chars[l];
  }
  // Keys without a character on any level, such as Shift itself, stay out of the map.
  if (any) (*walk->keys)[name] = levels;
}

xkb_mod_mask_t maskOf(xkb_keymap* keymap, const char* mod) {
  const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, mod);
  // Turns an index into a bit, 7 into 0x80. A modifier unknown to the keymap gives 0, and for
  // `levelThree` that makes readKey() stop after the Shift level.
  return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t(1) << index;
}

}  // namespace

XkbKeymaps::XkbKeymaps() : context_(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES)) {
  if (context_) xkb_context_set_log_level(context_, XKB_LOG_LEVEL_CRITICAL);
}

XkbKeymaps::~XkbKeymaps() { xkb_context_unref(context_); }

std::optional<KeyboardLayout> XkbKeymaps::compile(const LayoutName& name, std::string_view model) {
  // The constructor may have failed to create a context; every compile then gives nothing.
  if (!context_) return std::nullopt;
  // Copied because a string_view need not end in a null, which the C struct below requires.
  const std::string modelName(model.empty() ? "pc105" : model);
  const xkb_rule_names names{"evdev", modelName.c_str(), name.layout.c_str(), name.variant.c_str(), nullptr};
  xkb_keymap* keymap = xkb_keymap_new_from_names(context_, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return std::nullopt;
  // A missing layout or variant quietly falls back to us; such a keymap is not the one asked for.
  const char* groupName = xkb_keymap_layout_get_name(keymap, 0);
  std::optional<KeyboardLayout> out;
  // Asking for "de" and getting a group called "English (US)" gives nothing; a request for "us"
  // skips the name test, as that name is expected there.
  if (name.layout == "us" || (groupName && std::string_view(groupName) != "English (US)"))
    out = layoutOfKeymap(keymap, 0, name, geometryFor(modelName, name.layout));
  xkb_keymap_unref(keymap);
  return out;
}

KeyboardLayout layoutOfKeymap(xkb_keymap* keymap, unsigned group, LayoutName name, Geometry geometry) {
  std::map<std::string, KeyLevels> keys;
  xkb_state* state = xkb_state_new(keymap);
  // Without a state the layout is still returned, with its name and no keys.
  if (state) {
    KeyWalk walk{keymap, state, maskOf(keymap, XKB_MOD_NAME_SHIFT), maskOf(keymap, "Mod5"), group, &keys};
    xkb_keymap_key_for_each(keymap, readKey, &walk);
    xkb_state_unref(state);
  }
  const char* groupName = xkb_keymap_layout_get_name(keymap, group);
  return KeyboardLayout(std::move(name), groupName ? groupName : "", geometry, std::move(keys));
}

}  // namespace quillow
