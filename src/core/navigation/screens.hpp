// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens of the window: what the navigation lists, what the screen area shows, and where
// typing keys reach the session. A new screen is one row here plus its view: a `ScreenView` in
// the views' folder (`qml/screens/<name>/`), which tells the screen area whether it starts at
// the top (`fromTop`) and is told the area's height (`areaHeight`).
#include <span>
#include <string>
#include <string_view>

namespace quillow {

struct StoreState;

// Results is never chosen: the screen area shows it for a finished test on the typing screen.
enum class ScreenId { Practice, Typing, CodeLab, Analysis, History, Progress, Bible, Results };

// How many of the newest stored results the views read: the key analysis its last 60 tests;
// the history, practice and the labs 2,000; the progress 5,000.
inline constexpr int kAnalysisRows = 60;
inline constexpr int kRecentRows = 2000;
inline constexpr int kProgressRows = 5000;

struct ScreenInfo {
  enum class NavShown { Always, WhenBibleVisible, Never };
  enum class NavAction { SetScreen, EnterSection };  // a section switch parks and restores sessions
  enum class TypingKeys { Never, Always, OnTypeTab };  // OnTypeTab: only on the screen's "type" tab

  ScreenId id;
  std::string_view key;    // the screen's name: its view's key in the screen area
  std::string_view label;  // the navigation entry's text
  NavShown shown;
  NavAction action;
  TypingKeys typingKeys;
  std::string_view view;   // the screen's view, under the views' folder; empty until it is built
  std::string StoreState::*tab = nullptr;  // the store field of the screen's tab, if it has tabs
  // How many stored results its view reads (the newest) each time it is shown; 0 for none.
  int resultRows = 0;
};

// In navigation order, left to right.
std::span<const ScreenInfo> screens();
const ScreenInfo& screenInfo(ScreenId id);
// The row of a `screen` value, or nullptr for an unknown one.
const ScreenInfo* screenInfo(std::string_view key);

// The tab of the current screen ("type", "metrics", "browse"), or "" for screens without tabs.
std::string_view currentTab(const StoreState& state);
// What the screen area shows: the current screen, or Results for a finished test on Typing.
ScreenId shownScreen(const StoreState& state);
// The key of what the screen area shows ("results" for a finished test on "typing").
std::string screenKey(const StoreState& state);

}  // namespace quillow
