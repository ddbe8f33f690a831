// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard_resolution.hpp"

#include <algorithm>

namespace quillow {

namespace {

// Settles the keyboard layouts by trying the sources in a fixed order and stopping at the first
// that yields one: the chosen id, the live groups, the configured names, then the built-in US
// layout. Names are compiled through the KeymapSource passed in, and results are held as shared
// pointers to const layouts, so `layouts` and `candidates` refer to the same objects. Only the
// last two sources fill `candidates`.
LayoutPtr shared(KeyboardLayout layout) { return std::make_shared<const KeyboardLayout>(std::move(layout)); }

bool named(const std::vector<LayoutPtr>& layouts, const LayoutName& name) {
  return std::any_of(layouts.begin(), layouts.end(), [&](const LayoutPtr& l) { return l->name() == name; });
}

}  // namespace

std::optional<SystemKeyboard> systemKeyboardOf(std::string_view model, std::string_view layouts,
                                               std::string_view variants) {
  SystemKeyboard keyboard;
  keyboard.layouts = layoutsOfLists(layouts, variants);
  if (keyboard.layouts.empty()) return std::nullopt;
  // An empty model keeps the struct's default, "pc105".
  if (!model.empty()) keyboard.model = std::string(model);
  return keyboard;
}

const std::vector<LayoutName>& commonLayouts() {
  // Built once, on first use. Each id in the list has to parse, since the result is dereferenced
  // without a check.
  static const std::vector<LayoutName> names = [] {
    std::vector<LayoutName> out;
    for (const char* id : {"us", "gb", "de", "fr", "es", "it", "pt", "ch(de)", "be", "se", "no", "dk", "fi", "pl",
                           "cz", "ru", "gr", "us(dvorak)", "us(colemak)"})
      out.push_back(*parseLayoutId(id));
    return out;
  }();
  return names;
}

ResolvedKeyboard resolveKeyboard(const std::string& chosen, std::optional<LiveKeymap> live,
                                 const std::optional<SystemKeyboard>& configured, KeymapSource& keymaps) {
  ResolvedKeyboard out;
  const std::string model = configured ? configured->model : "pc105";
  if (const auto name = parseLayoutId(chosen)) {
    // An id that parses but does not compile falls through to the automatic sources.
    if (auto layout = keymaps.compile(*name, model)) {
      out.source = KeyboardSource::Chosen;
      out.layouts.push_back(shared(std::move(*layout)));
      return out;
    }
  }
  if (live && !live->groups.empty()) {
    out.source = KeyboardSource::XServer;
    for (KeyboardLayout& group : live->groups) out.layouts.push_back(shared(std::move(group)));
    // Clamps the index: with two groups, an activeGroup of 3 becomes 1. The groups are not empty
    // here, so size() - 1 cannot wrap.
    out.active = std::min<std::size_t>(live->activeGroup, out.layouts.size() - 1);
    return out;
  }
  if (configured) {
    for (const LayoutName& name : configured->layouts)
      if (auto layout = keymaps.compile(name, model)) out.layouts.push_back(shared(std::move(*layout)));
  }
  out.source = out.layouts.empty() ? KeyboardSource::Default : KeyboardSource::SystemSettings;
  // An aliasing pointer with an empty owner: it refers to the object behind usLayout() without
  // counting references or deleting it.
  if (out.layouts.empty()) out.layouts.push_back(LayoutPtr(std::shared_ptr<void>{}, &usLayout()));
  out.candidates = out.layouts;
  for (const LayoutName& name : commonLayouts()) {
    // Skips names already present, so a configured layout is neither compiled again nor listed
    // twice.
    if (named(out.candidates, name)) continue;
    if (auto layout = keymaps.compile(name, model)) out.candidates.push_back(shared(std::move(*layout)));
  }
  return out;
}

}  // namespace quillow
