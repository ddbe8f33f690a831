// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_placement.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quillow {

namespace {

// Fits a remembered window rectangle to the screens now present, decides what to remember when the
// window's state changes, and converts that record to and from JSON. Fitting picks a screen by
// overlapping area, then settles the size, then the position, because the position's limits depend
// on the final size. Sums of coordinates and sizes are done in 64 bits, so extreme stored values
// do not overflow an int.
std::int64_t overlap(const WindowRect& a, const WindowRect& b) {
  const std::int64_t w = std::min<std::int64_t>(std::int64_t(a.x) + a.width, std::int64_t(b.x) + b.width) -
                         std::max(a.x, b.x);
  const std::int64_t h = std::min<std::int64_t>(std::int64_t(a.y) + a.height, std::int64_t(b.y) + b.height) -
                         std::max(a.y, b.y);
  // Both sides must be positive: rectangles apart on both axes would otherwise multiply two
  // negative lengths into a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

// `value` moved into [lo, hi]; lo when the range is empty (a window wider than its screen starts
// at the screen's left edge).
int within(std::int64_t value, std::int64_t lo, std::int64_t hi) { return int(std::max(lo, std::min(value, hi))); }

std::optional<int> wholeNumber(const Json& object, const char* key) {
  const auto it = object.find(key);
  // A number held as floating point, such as 1180.0, is refused as well.
  if (it == object.end() || !it->is_number_integer()) return std::nullopt;
  const auto n = it->get<std::int64_t>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return int(n);
}

}  // namespace

WindowOpening openingFor(const std::optional<WindowPlacement>& kept, std::span<const WindowRect> screens) {
  if (!kept || screens.empty()) return {std::nullopt, kept && kept->maximised};
  const WindowRect& wanted = kept->normal;
  const WindowRect* screen = &screens.front();
  // Stays 0 when no screen overlaps, which later selects centring. The comparison is strict, so
  // the earlier screen wins a tie.
  std::int64_t most = 0;
  for (const WindowRect& s : screens)
    if (const std::int64_t o = overlap(wanted, s); o > most) {
      most = o;
      screen = &s;
    }
  WindowRect r;
  // The minimum is applied last and wins: a screen 600 wide still gives a window 720 wide, which
  // within then places at the screen's left edge.
  r.width = std::max(kWindowMinimumSize.width, std::min(wanted.width, screen->width));
  r.height = std::max(kWindowMinimumSize.height, std::min(wanted.height, screen->height));
  // Centred example: a width of 1180 on a 1920-wide screen at 0 gives x = 370.
  const std::int64_t x = most > 0 ? wanted.x : screen->x + (std::int64_t(screen->width) - r.width) / 2;
  const std::int64_t y = most > 0 ? wanted.y : screen->y + (std::int64_t(screen->height) - r.height) / 2;
  // On that same screen the largest x is 740, so a window kept at 1500 moves back to 740.
  r.x = within(x, screen->x, std::int64_t(screen->x) + screen->width - r.width);
  r.y = within(y, screen->y, std::int64_t(screen->y) + screen->height - r.height);
  return {r, kept->maximised};
}

WindowPlacement settledPlacement(const WindowPlacement& earlier, const WindowRect& geometry, WindowState state) {
  switch (state) {
    case WindowState::Normal:
      return {geometry, false};
    case WindowState::Maximised:
      // The geometry passed in is that of the maximised window, so it is dropped in favour of the
      // earlier normal one.
      return {earlier.normal, true};
    case WindowState::Minimised:
    case WindowState::FullScreen:
      break;
  }
  return earlier;
}

Json windowPlacementToJson(const WindowPlacement& placement) {
  const WindowRect& r = placement.normal;
  return Json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}, {"maximized", placement.maximised}};
}

std::optional<WindowPlacement> windowPlacementFromJson(const Json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto x = wholeNumber(value, "x"), y = wholeNumber(value, "y");
  const auto width = wholeNumber(value, "width"), height = wholeNumber(value, "height");
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  const auto maximised = value.find("maximized");
  // A "maximized" that is absent or not a boolean reads as false and does not reject the
  // placement.
  return WindowPlacement{{*x, *y, *width, *height}, maximised != value.end() && maximised->is_boolean() && maximised->get<bool>()};
}

}  // namespace quillow
