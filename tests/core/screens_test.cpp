// SPDX-License-Identifier: GPL-3.0-or-later
// The screen table: what the screen area shows for each screen and status, and the rows' keys.
#include <gtest/gtest.h>

#include <set>

#include "navigation/screens.hpp"
#include "store/app_store.hpp"

namespace quillow {
namespace {

// Checks the lookups that decide what the screen area shows, and the table of screens. The first
// test sets just the screen and status of a fresh StoreState, so a finished Typing screen turning
// into Results can come from nothing else. The second walks the table and checks that ids and keys
// are unique and that looking a row up by id or key leads back to that same row.
TEST(Screens, TheAreaShowsTheScreenOrTheResultsOfAFinishedTest) {
  struct Case {
    ScreenId screen;
    Status status;
    ScreenId shown;
    const char* key;
  };
  const Case cases[] = {
      {ScreenId::Typing, Status::Running, ScreenId::Typing, "typing"},
      {ScreenId::Typing, Status::Idle, ScreenId::Typing, "typing"},
      {ScreenId::Typing, Status::Finished, ScreenId::Results, "results"},
      {ScreenId::CodeLab, Status::Finished, ScreenId::CodeLab, "codelab"},  // the lab shows its results itself
      {ScreenId::Bible, Status::Paused, ScreenId::Bible, "bible"},
      {ScreenId::History, Status::Finished, ScreenId::History, "history"},
      {ScreenId::Progress, Status::Idle, ScreenId::Progress, "progress"},
  };
  for (const Case& c : cases) {
    StoreState s;
    s.screen = c.screen;
    s.status = c.status;
    EXPECT_EQ(shownScreen(s), c.shown) << c.key;
    EXPECT_EQ(screenKey(s), c.key) << c.key;
  }
}

TEST(Screens, EveryScreenHasOneRowWithAViewAndResultsIsNeverListed) {
  std::set<ScreenId> ids;
  std::set<std::string_view> keys;
  for (const ScreenInfo& screen : screens()) {
    EXPECT_TRUE(ids.insert(screen.id).second);
    EXPECT_TRUE(keys.insert(screen.key).second) << screen.key;
    EXPECT_FALSE(screen.view.empty()) << screen.key;
    EXPECT_EQ(&screenInfo(screen.id), &screen);
    EXPECT_EQ(screenInfo(screen.key), &screen);
  }
  // With unique ids, this holds when the enum runs from 0 up to Results; a screen added before
  // Results without a row leaves the count short.
  EXPECT_EQ(ids.size(), std::size_t(ScreenId::Results) + 1);
  EXPECT_EQ(screenInfo(ScreenId::Results).shown, ScreenInfo::NavShown::Never);
  EXPECT_EQ(screenInfo(ScreenId::Results).view, "screens/results/ResultsScreen.qml");
  EXPECT_EQ(screenInfo("nowhere"), nullptr);
}

}  // namespace
}  // namespace quillow
