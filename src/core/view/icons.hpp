// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in icon set on a 24-unit grid, as outlines made of lines and elliptical arcs.
#include <string_view>
#include <vector>

namespace quillow {

enum class PathOpKind { Move, Line, Arc, Close };

// One drawing step. Move/Line go to (x, y). Arc follows the ellipse centred at (cx, cy) with radii
// rx, ry from startDeg through sweepDeg; angles count counter-clockwise as seen on screen
// (y grows downwards), so they can be handed to a painter as they are; it ends at (x, y).
struct PathOp {
  PathOpKind kind;
  double x = 0, y = 0;
  double cx = 0, cy = 0, rx = 0, ry = 0, startDeg = 0, sweepDeg = 0;
};

// Parses the path commands M, L, H, V, A and Z, absolute or relative (lower case). Arcs must have
// no axis rotation. Anything else ends the path where it stands.
std::vector<PathOp> parsePath(std::string_view d);

struct IconShape {
  std::vector<PathOp> ops;
  bool filled = false;  // filled shapes, or strokes 2 units wide
};
// The icon of that name; nullptr for an unknown name.
const IconShape* iconShape(std::string_view name);

}  // namespace quillow
