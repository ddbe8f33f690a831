// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's size, position and maximised state: what is kept between runs, how a kept
// placement is fitted to the screens that exist at the next start, and its stored form.
#include <optional>
#include <span>

#include "text/json.hpp"

namespace quillow {

// Logical pixels in the desktop's coordinates; the window's inner area, without the frame.
struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowRect&) const = default;
};

struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kWindowSize{1180, 760};
inline constexpr WindowSize kWindowMinimumSize{720, 540};

enum class WindowState { Normal, Maximised, Minimised, FullScreen };

// `normal` is the window's geometry when it is neither maximised nor minimised, so that leaving
// the maximised state returns to it.
struct WindowPlacement {
  WindowRect normal;
  bool maximised = false;
  bool operator==(const WindowPlacement&) const = default;
};

// How the window opens: no position lets the window system choose one.
struct WindowOpening {
  std::optional<WindowRect> geometry;  // absent: kWindowSize where the window system puts it
  bool maximised = false;
  bool operator==(const WindowOpening&) const = default;
};

// Fits a kept placement to `screens` (their areas free of panels, the primary first). The window
// goes to the screen it overlaps most, or is centred on the primary when it overlaps none; it is
// made no larger than that screen (but never below kWindowMinimumSize) and moved until it lies
// inside it. Without a kept placement, or without screens, the window opens at its default size
// wherever the window system puts it; the maximised flag is kept either way.
WindowOpening openingFor(const std::optional<WindowPlacement>& kept, std::span<const WindowRect> screens);

// The placement to keep once the window has settled in `state` with `geometry`: a maximised,
// minimised or full-screen window keeps its earlier normal geometry, and a minimised or full-screen
// one its earlier maximised flag.
WindowPlacement settledPlacement(const WindowPlacement& earlier, const WindowRect& geometry, WindowState state);

// { "x", "y", "width", "height", "maximized" }
Json windowPlacementToJson(const WindowPlacement& placement);
// Null unless the four numbers are whole and the size is positive; "maximized" may be absent.
std::optional<WindowPlacement> windowPlacementFromJson(const Json& value);

}  // namespace quillow
