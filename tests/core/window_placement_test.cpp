// SPDX-License-Identifier: GPL-3.0-or-later
// The window's kept placement: fitted to the screens of the next start, settled, stored.
#include <gtest/gtest.h>

#include <vector>

#include "window/window_placement.hpp"

namespace quillow {
namespace {

// Available areas: a 1920×1080 primary with a 32 px panel at the top, and a 1280×1024 screen to
// its right.
const WindowRect kPrimary{0, 32, 1920, 1048};
// Its top is at 0 while the primary's usable area starts at 32, so the same y can fit here and be
// too high there.
const WindowRect kRight{1920, 0, 1280, 1024};

TEST(WindowPlacement, KeptPlacementsAreFittedToTheScreensThatExist) {
  // An expected opening without a rectangle leaves size and position to the defaults; the flag
  // beside it is the maximised state.
  struct Case {
    const char* what;
    std::optional<WindowPlacement> kept;
    std::vector<WindowRect> screens;
    WindowOpening expected;
  };
  const std::vector<WindowRect> both{kPrimary, kRight};
  // The size is settled first: cut to the screen, but never below 720×540, even where the screen
  // is smaller. The window is then moved just far enough to fit, or centred if it touches no
  // screen: 900×600 on the primary lands at (1920 - 900) / 2 = 510 and 32 + (1048 - 600) / 2 =
  // 256. A window from 1700 to 2700 has 220 px on the primary and 780 on the right screen, so it
  // goes right. The screen lists here put the primary first.
  const std::vector<Case> cases{
      {"nothing kept: the default size, placed by the window system", std::nullopt, both, {std::nullopt, false}},
      {"inside the primary: as kept", WindowPlacement{{100, 80, 1000, 700}, false}, both, {{{100, 80, 1000, 700}}, false}},
      {"inside the second screen: as kept", WindowPlacement{{2000, 50, 900, 600}, false}, both,
       {{{2000, 50, 900, 600}}, false}},
      {"on a screen that is gone: centred on the primary", WindowPlacement{{2000, 50, 900, 600}, false}, {kPrimary},
       {{{510, 256, 900, 600}}, false}},
      {"far off every screen, up and left: centred on the primary", WindowPlacement{{-5000, -4000, 800, 600}, false},
       both, {{{560, 256, 800, 600}}, false}},
      {"hanging over the right edge: moved in", WindowPlacement{{1500, 700, 1000, 700}, false}, {kPrimary},
       {{{920, 380, 1000, 700}}, false}},
      {"under the top panel: moved down", WindowPlacement{{40, 0, 1000, 700}, false}, {kPrimary},
       {{{40, 32, 1000, 700}}, false}},
      {"larger than its screen: the screen's size at its corner", WindowPlacement{{1900, -10, 3000, 2000}, false},
       both, {{{1920, 0, 1280, 1024}}, false}},
      {"below the minimum: the minimum", WindowPlacement{{100, 100, 300, 200}, false}, both,
       {{{100, 100, 720, 540}}, false}},
      {"a screen smaller than the minimum: the minimum at its corner", WindowPlacement{{10, 10, 1000, 700}, false},
       {{0, 0, 640, 480}}, {{{0, 0, 720, 540}}, false}},
      {"across two screens: onto the one it covers most", WindowPlacement{{1700, 100, 1000, 600}, false}, both,
       {{{1920, 100, 1000, 600}}, false}},
      {"a screen left of the primary, at negative coordinates", WindowPlacement{{-1200, 20, 1000, 700}, false},
       {kPrimary, {-1280, 0, 1280, 1024}}, {{{-1200, 20, 1000, 700}}, false}},
      {"maximised: the flag and the fitted normal geometry", WindowPlacement{{3000, 100, 1000, 700}, true}, both,
       {{{2200, 100, 1000, 700}}, true}},
      {"maximised on a screen that is gone: maximised on the primary", WindowPlacement{{5000, 100, 1000, 700}, true},
       {kPrimary}, {{{460, 206, 1000, 700}}, true}},
      {"no screens known: the default, still maximised", WindowPlacement{{100, 100, 1000, 700}, true}, {},
       {std::nullopt, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(openingFor(c.kept, c.screens), c.expected) << c.what;
}

// A maximised window reports the screen's size, and storing that would lose the size to return to.
// So Maximised changes the flag alone, and Minimised and FullScreen leave the earlier placement,
// flag included, as it was.
TEST(WindowPlacement, OnlyANormalWindowChangesTheKeptGeometry) {
  const WindowPlacement earlier{{100, 80, 1000, 700}, false};
  const WindowPlacement earlierMaximised{{100, 80, 1000, 700}, true};
  const WindowRect now{0, 32, 1920, 1048};
  // Back to normal, the rectangle of the moment is taken even though it fills the screen, and the
  // flag is cleared.
  EXPECT_EQ(settledPlacement(earlierMaximised, now, WindowState::Normal), (WindowPlacement{now, false}));
  EXPECT_EQ(settledPlacement(earlier, now, WindowState::Maximised), earlierMaximised);
  EXPECT_EQ(settledPlacement(earlierMaximised, {0, 0, 0, 0}, WindowState::Minimised), earlierMaximised);
  EXPECT_EQ(settledPlacement(earlier, {0, 0, 1920, 1080}, WindowState::FullScreen), earlier);
}

TEST(WindowPlacement, StoredFormRoundTripsAndRejectsWhatCannotBeAWindow) {
  const WindowPlacement placement{{-1200, 20, 1000, 700}, true};
  // The exact text is compared, so renaming or reordering a key fails here. A renamed key would
  // also make placements stored earlier unreadable. Negative coordinates are valid, as a screen
  // may lie left of the primary.
  EXPECT_EQ(windowPlacementToJson(placement).dump(),
            R"({"x":-1200,"y":20,"width":1000,"height":700,"maximized":true})");
  EXPECT_EQ(windowPlacementFromJson(windowPlacementToJson(placement)), placement);
  EXPECT_EQ(windowPlacementFromJson(Json::parse(R"({"x":5,"y":6,"width":800,"height":600})")),
            (WindowPlacement{{5, 6, 800, 600}, false}));
  // A flag that is missing or not a boolean counts as false and does not cost the geometry.
  EXPECT_EQ(windowPlacementFromJson(Json::parse(R"({"x":5,"y":6,"width":800,"height":600,"maximized":"yes"})")),
            (WindowPlacement{{5, 6, 800, 600}, false}));
  // One unusable number rejects the whole placement; nothing is rounded, converted or filled in.
  // 4294967296 is 2^32, whose low 32 bits are 0, so it must be refused before it is narrowed to an
  // int.
  for (const char* bad : {"null", "[1,2,3,4]", R"({"x":5,"y":6,"width":800})", R"({"x":5,"y":6,"width":0,"height":600})",
                          R"({"x":5,"y":6,"width":800,"height":-1})", R"({"x":"5","y":6,"width":800,"height":600})",
                          R"({"x":5.5,"y":6,"width":800,"height":600})",
                          R"({"x":5,"y":6,"width":800,"height":4294967296})"})
    EXPECT_EQ(windowPlacementFromJson(Json::parse(bad)), std::nullopt) << bad;
}

}  // namespace
}  // namespace quillow
