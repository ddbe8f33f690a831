// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11_keymap.hpp"

#include <xcb/xcb.h>
// xcb's keyboard-extension header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "xkb_keymaps.hpp"

namespace quillow {

namespace {

// The null-separated strings of _XKB_RULES_NAMES: rules, model, layout, variant, options.
std::vector<std::string> rulesNames(xcb_connection_t* connection, xcb_window_t root) {
  static constexpr char kAtom[] = "_XKB_RULES_NAMES";
  // The argument 1 asks for an existing atom only, so an absent one gives XCB_ATOM_NONE and is not
  // created. The name is sent with its length, hence sizeof minus the terminating null.
  auto atomReply = std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kAtom - 1, kAtom), nullptr), &std::free);
  if (!atomReply || atomReply->atom == XCB_ATOM_NONE) return {};
  // The length 1024 counts 32-bit units, so up to 4096 bytes are fetched. Replies are allocated
  // with malloc, which is why the deleter is free.
  auto reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, root, atomReply->atom, XCB_ATOM_STRING, 0, 1024), nullptr),
      &std::free);
  if (!reply || reply->format != 8) return {};
  const char* data = static_cast<const char*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get());
  std::vector<std::string> out;
  std::string current;
  // Empty strings are kept, because callers pick entries by position: "evdev\0pc105\0us\0\0\0"
  // gives five entries, with an empty variant at index 3.
  for (int i = 0; i < length; ++i) {
    if (data[i] == '\0') out.push_back(std::exchange(current, {}));
    else current.push_back(data[i]);
  }
  // A last string without its terminating null still counts.
  if (!current.empty()) out.push_back(current);
  return out;
}

}  // namespace

std::optional<LiveKeymap> readX11Keymap(const std::string& display) {
  xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
  if (!connection || xcb_connection_has_error(connection)) {
    // A connection in the error state is still an allocated object and has to be released.
    if (connection) xcb_disconnect(connection);
    return std::nullopt;
  }
  std::optional<LiveKeymap> out;
  // This flag keeps the XKB_DEFAULT_* environment variables from influencing keymap names.
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
  if (context && xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                              XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                              nullptr)) {
    xkb_context_set_log_level(context, XKB_LOG_LEVEL_CRITICAL);
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    xkb_keymap* keymap =
        device >= 0 ? xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    // A failed step leaves a null that the following steps test, so the clean-up below sees
    // exactly what was created.
    xkb_state* state = keymap ? xkb_x11_state_new_from_device(keymap, connection, device) : nullptr;
    if (keymap && state) {
      const xcb_setup_t* setup = xcb_get_setup(connection);
      // The rules names are read from the root window of the first screen.
      const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
      const auto rules = rulesNames(connection, root);
      // The property may hold fewer entries than expected, so each index is checked; a missing
      // model becomes "pc105".
      const std::string model = rules.size() > 1 ? rules[1] : "pc105";
      auto names = layoutsOfLists(rules.size() > 2 ? rules[2] : "", rules.size() > 3 ? rules[3] : "");
      const unsigned groups = xkb_keymap_num_layouts(keymap);
      // Stale rules names (another group count) name nothing; the groups keep the keymap's own.
      if (names.size() != groups) names.assign(groups, LayoutName{"", ""});
      LiveKeymap live;
      for (unsigned g = 0; g < groups; ++g)
        live.groups.push_back(layoutOfKeymap(keymap, g, names[g], geometryFor(model, names[g].layout)));
      // The effective layout combines the base, latched and locked groups.
      live.activeGroup = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
      if (live.activeGroup >= groups) live.activeGroup = 0;
      // A result is handed out only with at least one group, and its activeGroup is then a valid
      // index.
      if (!live.groups.empty()) out = std::move(live);
    }
    // Reached on success and failure alike. The context may be null here, which
    // xkb_context_unref() accepts.
    if (state) xkb_state_unref(state);
    if (keymap) xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  xcb_disconnect(connection);
  return out;
}

std::uint8_t xkbFirstEvent(void* connection) {
  if (!connection) return 0;
  // The reply belongs to the connection's cache and must not be freed.
  const xcb_query_extension_reply_t* reply = xcb_get_extension_data(static_cast<xcb_connection_t*>(connection), &xcb_xkb_id);
  return reply && reply->present ? reply->first_event : 0;
}

XkbNotice xkbNoticeOf(const void* event, std::uint8_t firstEvent) {
  const auto* generic = static_cast<const xcb_generic_event_t*>(event);
  // The mask drops the top bit, which marks events sent by another client: 0xD5 and 0x55 both
  // compare as 0x55. A firstEvent of 0 means no extension, so nothing matches.
  if (!generic || !firstEvent || (generic->response_type & 0x7f) != firstEvent) return {};
  // Every keyboard-extension event carries its own type in the second byte.
  switch (generic->pad0) {
    case XCB_XKB_STATE_NOTIFY: {
      const auto* state = static_cast<const xcb_xkb_state_notify_event_t*>(event);
      // State events also arrive for modifier changes; without a changed group there is nothing to
      // report.
      if (!(state->changed & XCB_XKB_STATE_PART_GROUP_STATE)) return {};
      return {XkbNotice::Group, unsigned(state->group)};
    }
    case XCB_XKB_MAP_NOTIFY:
    case XCB_XKB_NEW_KEYBOARD_NOTIFY: return {XkbNotice::Keymap, 0};
    default: return {};
  }
}

}  // namespace quillow
