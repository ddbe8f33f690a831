// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The test modes: their ids, top-bar labels and what each mode's text asks of the keys; the mode
// labels a session is stored under, made and read in one place.
//
// The mode vocabulary. In code a mode is a `Mode`; its text form lives only in stored records
// (settings.mode in prefs.json, a result row's `mode`, a resume record's snapshot) and is made and
// read by modeId and modeFromId:
//   Mode::Time "time", Words "words", Quotes "quotes", Code "code", Custom "custom",
//   Adaptive "adaptive" (shown as "train"), CodeLab "source" (the code lab: a file of a project
//   folder), Bible "bible", Practice "practice".
// A session's mode label names what was typed; stored with every result, it is the mode's id (or
// label) and what the text was drawn from, made by modeLabel (and lessonLabel for lessons):
//   "time 30", "words 25", "quote medium", "code TypeScript", "custom", "custom code",
//   "train weak keys", "source main.rs", "bible Genesis 1", "practice L3 keys".
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quillow {

enum class Mode { Time, Words, Quotes, Code, Custom, Adaptive, CodeLab, Bible, Practice };

struct ModeInfo {
  Mode mode;
  std::string_view id;     // the stored form
  std::string_view label;  // the top bar's button text
  bool inTopBar;           // chosen in the top bar (the lab modes are entered through sections)
  bool modifiers;          // punctuation, numbers and capitals apply
  bool codeKeys;           // Tab indents and Enter types a line break
  bool lab;                // a section with its own screen and auto-pause
};

// In top-bar order, then the lab modes; the row of each Mode stands at its value.
std::span<const ModeInfo> modes();
const ModeInfo& modeInfo(Mode mode);
std::string_view modeId(Mode mode);
// The mode of a stored id, or nothing for an unknown one.
std::optional<Mode> modeFromId(std::string_view id);
bool isLabMode(Mode mode);
// A stored result's id is `mode`'s.
inline bool isModeId(std::string_view id, Mode mode) { return id == modeId(mode); }

// The mode label of a session of `mode` over `detail` ("source" and "main.rs" → "source main.rs");
// an empty detail leaves the mode's word alone.
std::string modeLabel(std::string_view word, std::string_view detail);
// What a label says after its mode's id ("source main.rs" → "main.rs", "bible Genesis 1" →
// "Genesis 1"), or nothing when it does not start with that id and a blank.
std::optional<std::string_view> modeLabelDetail(std::string_view label, Mode mode);

}  // namespace quillow
