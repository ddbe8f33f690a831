#pragma once
// The screens of the window: what the navigation lists, what the screen area shows, and where
// typing keys reach the session. A new screen is one row here plus its view.
#include <span>
#include <string>
#include <string_view>

namespace quillow {

struct StoreState;

enum class ScreenId { Practice, Typing, Source, Analysis, History, Progress, Bible };

struct ScreenInfo {
  enum class NavShown { Always, WhenBibleVisible };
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
// What the screen area shows: the screen's key, or "results" for a finished test on "typing".
std::string screenKey(const StoreState& state);
// The view of a screen key, under the views' folder; empty for a screen not built yet.
std::string_view screenViewOf(std::string_view screenKey);

}  // namespace quillow
