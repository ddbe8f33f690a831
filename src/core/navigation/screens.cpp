// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/screens.hpp"

#include <algorithm>
#include <array>

#include "store/app_store.hpp"

namespace quillow {

namespace {
using Shown = ScreenInfo::NavShown;
using Action = ScreenInfo::NavAction;
using Keys = ScreenInfo::TypingKeys;

// Keeps one table row per screen and answers questions about the store's state from it. The
// lookups search the table by id or by key, and currentTab follows the row's member pointer into
// the state to read the selected tab. shownScreen decides which screen is visible, which can
// differ from the one the state names, and screenKey turns that into its key.
constexpr std::array kScreens{
    ScreenInfo{ScreenId::Practice, "practice", "practice", Shown::Always, Action::EnterSection, Keys::Always,
               "screens/practice/PracticeView.qml", nullptr, kRecentRows},
    ScreenInfo{ScreenId::Typing, "typing", "type", Shown::Always, Action::EnterSection, Keys::Always,
               "screens/typing/TypingScreen.qml"},
    ScreenInfo{ScreenId::CodeLab, "codelab", "code lab", Shown::Always, Action::EnterSection, Keys::OnTypeTab,
               "screens/codelab/CodeLabView.qml",
               &StoreState::codeLabTab},
    ScreenInfo{ScreenId::Analysis, "analysis", "analysis", Shown::Always, Action::SetScreen, Keys::Never,
               "screens/analysis/KeyAnalysisView.qml", nullptr, kAnalysisRows},
    ScreenInfo{ScreenId::History, "history", "history", Shown::Always, Action::SetScreen, Keys::Never,
               "screens/history/HistoryView.qml", nullptr, kRecentRows},
    ScreenInfo{ScreenId::Progress, "progress", "progress", Shown::Always, Action::SetScreen, Keys::Never,
               "screens/progress/ProgressView.qml", nullptr, kProgressRows},
    ScreenInfo{ScreenId::Bible, "bible", "bible", Shown::WhenBibleVisible, Action::EnterSection, Keys::OnTypeTab,
               "screens/bible/BibleView.qml",
               &StoreState::bibleTab, kRecentRows},
    ScreenInfo{ScreenId::Results, "results", "", Shown::Never, Action::SetScreen, Keys::Always,
               "screens/results/ResultsScreen.qml"},
};
}  // namespace

// The span views the static table, so it stays valid for the whole program and keeps the table's
// order.
std::span<const ScreenInfo> screens() { return kScreens; }

// The search result is dereferenced without an end check, so each ScreenId passed in needs a row
// in kScreens.
const ScreenInfo& screenInfo(ScreenId id) {
  return *std::find_if(kScreens.begin(), kScreens.end(), [&](const ScreenInfo& s) { return s.id == id; });
}

// The match is exact and case-sensitive; an unknown key gives nullptr, which callers must check.
const ScreenInfo* screenInfo(std::string_view key) {
  const auto it = std::find_if(kScreens.begin(), kScreens.end(), [&](const ScreenInfo& s) { return s.key == key; });
  return it == kScreens.end() ? nullptr : &*it;
}

std::string_view currentTab(const StoreState& s) {
  const ScreenInfo& screen = screenInfo(s.screen);
  // Rows without a tab member hold a null pointer and give an empty view. Treat the view as
  // borrowed from s.
  return screen.tab ? std::string_view(s.*(screen.tab)) : std::string_view();
}

ScreenId shownScreen(const StoreState& s) {
  // A finished test shows the results while s.screen stays Typing, so currentTab still looks at
  // the typing row.
  return s.screen == ScreenId::Typing && s.status == Status::Finished ? ScreenId::Results : s.screen;
}

std::string screenKey(const StoreState& s) { return std::string(screenInfo(shownScreen(s)).key); }

}  // namespace quillow
