// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/icons.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>

namespace quillow {

namespace {

// Turns SVG path strings into lists of drawing operations and serves a fixed set of named icons
// made from them. parsePath pulls commands and numbers from a Reader, tracks the current point in
// absolute coordinates and passes arcs to arcOp, which works out centre, radii and angles.
// Malformed input raises no error: parsing stops and the operations gathered so far are returned.
// iconShape parses its whole table on the first call and only looks names up afterwards.
constexpr double kPi = std::numbers::pi;

// The centre form of an arc from (x1, y1) to (x2, y2) (the endpoint-to-centre conversion of
// the SVG arc, without axis rotation).
PathOp arcOp(double x1, double y1, double rx, double ry, bool largeArc, bool sweep, double x2, double y2) {
  PathOp op{PathOpKind::Arc, x2, y2};
  rx = std::abs(rx);
  ry = std::abs(ry);
  // Without a radius or a distance there is no arc to compute, and the divisions below would fail;
  // the operation becomes a line to the end point.
  if (rx == 0 || ry == 0 || (x1 == x2 && y1 == y2)) {
    op.kind = PathOpKind::Line;
    return op;
  }
  const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
  // Radii too small to reach are scaled up just enough.
  const double lambda = (dx * dx) / (rx * rx) + (dy * dy) / (ry * ry);
  // From (0, 0) to (10, 0) with radii of 3, lambda is 25/9, so both radii grow by 5/3 to 5 and the
  // arc is a half circle.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * dy * dy - ry * ry * dx * dx;
  const double den = rx * rx * dy * dy + ry * ry * dx * dx;
  // Rounding can leave num slightly below zero when the radii only just reach; the clamp keeps the
  // root from becoming NaN.
  double k = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two centres fit the end points, one on each side of the chord; the two flags together choose
  // the side.
  if (largeArc == sweep) k = -k;
  const double cxp = k * rx * dy / ry, cyp = -k * ry * dx / rx;
  op.cx = cxp + (x1 + x2) / 2;
  op.cy = cyp + (y1 + y2) / 2;
  op.rx = rx;
  op.ry = ry;
  // Angles in the y-down frame, where a positive sweep turns clockwise on screen.
  const double t1 = std::atan2((dy - cyp) / ry, (dx - cxp) / rx);
  const double t2 = std::atan2((-dy - cyp) / ry, (-dx - cxp) / rx);
  double delta = t2 - t1;
  // Both angles lie within half a turn of zero, so one full turn is enough to bring delta to the
  // sign the sweep flag asks for.
  if (sweep && delta < 0) delta += 2 * kPi;
  if (!sweep && delta > 0) delta -= 2 * kPi;
  // Negated to make counter-clockwise on screen positive. The first half of "target", from (22,
  // 12) to (2, 12) with radius 10, gets centre (12, 12), start 0 and sweep -180.
  op.startDeg = -t1 * 180 / kPi;
  op.sweepDeg = -delta * 180 / kPi;
  return op;
}

class Reader {
 public:
  explicit Reader(std::string_view d) : d_(d) {}
  void skip() {
    while (i_ < d_.size() && (std::isspace(static_cast<unsigned char>(d_[i_])) || d_[i_] == ',')) ++i_;
  }
  bool atEnd() {
    skip();
    return i_ >= d_.size();
  }
  bool atNumber() {
    skip();
    return i_ < d_.size() && (std::isdigit(static_cast<unsigned char>(d_[i_])) || d_[i_] == '-' || d_[i_] == '+' || d_[i_] == '.');
  }
  char command() { return atEnd() ? 0 : d_[i_++]; }
  bool number(double& out) {
    if (!atNumber()) return false;
    // strtod needs a terminated string, which a view does not promise, so up to 32 characters are
    // copied. A longer number would be split there.
    const std::string text(d_.substr(i_, std::min<std::size_t>(32, d_.size() - i_)));
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    // Moves on by exactly what strtod used, so "10-5" reads as 10 and then -5 without a separator.
    i_ += std::size_t(end - text.c_str());
    return true;
  }

 private:
  std::string_view d_;
  std::size_t i_ = 0;
};

}  // namespace

std::vector<PathOp> parsePath(std::string_view d) {
  std::vector<PathOp> ops;
  Reader in(d);
  double x = 0, y = 0, startX = 0, startY = 0;
  char cmd = 0;
  while (!in.atEnd()) {
    // A number in place of a letter repeats the last command. At the very start cmd is still 0, so
    // a path that begins with a number ends in the default case with no operations.
    if (!in.atNumber()) cmd = in.command();
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Zero for absolute commands, so the cases can add the offset without asking which kind they
    // have.
    const double ox = rel ? x : 0, oy = rel ? y : 0;
    double a = 0, b = 0;
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M':
        if (!in.number(a) || !in.number(b)) return ops;
        x = ox + a, y = oy + b;
        startX = x, startY = y;
        ops.push_back({PathOpKind::Move, x, y});
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        if (!in.number(a) || !in.number(b)) return ops;
        x = ox + a, y = oy + b;
        ops.push_back({PathOpKind::Line, x, y});
        break;
      case 'H':
        if (!in.number(a)) return ops;
        x = ox + a;
        ops.push_back({PathOpKind::Line, x, y});
        break;
      case 'V':
        if (!in.number(b)) return ops;
        y = oy + b;
        ops.push_back({PathOpKind::Line, x, y});
        break;
      case 'A': {
        double rx = 0, ry = 0, rotation = 0, large = 0, sweep = 0;
        // The flags are read as ordinary numbers and so need separators around them. A rotated
        // ellipse ends the parse, as arcOp has no axis rotation.
        if (!in.number(rx) || !in.number(ry) || !in.number(rotation) || !in.number(large) || !in.number(sweep) ||
            !in.number(a) || !in.number(b) || rotation != 0)
          return ops;
        // Before x and y move on, since the arc needs the old point as its start.
        ops.push_back(arcOp(x, y, rx, ry, large != 0, sweep != 0, ox + a, oy + b));
        x = ox + a, y = oy + b;
        break;
      }
      case 'Z':
        ops.push_back({PathOpKind::Close, startX, startY});
        x = startX, y = startY;
        // Z takes no numbers, so repeating it for one would consume nothing and the loop would
        // never end.
        if (in.atNumber()) return ops;
        break;
      default:
        return ops;
    }
  }
  return ops;
}

const IconShape* iconShape(std::string_view name) {
  // The transparent comparison lets find take the string_view without building a string. The map
  // never changes once built, so the returned pointers stay good.
  static const std::map<std::string, IconShape, std::less<>> icons = [] {
    const std::string star =
        "M12.00 2.60 L14.53 9.12 L21.51 9.51 L16.09 13.93 L17.88 20.69 L12.00 16.90 L6.12 20.69 "
        "L7.91 13.93 L2.49 9.51 L9.47 9.12 Z";
    const std::pair<const char*, std::pair<std::string, bool>> table[] = {
        {"settings",  // eight teeth round a rim, and the centre circle
         {"M10.21 4.82 L10.58 1.90 L13.42 1.90 L13.79 4.82 A7.4 7.4 0 0 1 15.81 5.66 L18.14 3.85 "
          "L20.15 5.86 L18.34 8.19 A7.4 7.4 0 0 1 19.18 10.21 L22.10 10.58 L22.10 13.42 L19.18 13.79 "
          "A7.4 7.4 0 0 1 18.34 15.81 L20.15 18.14 L18.14 20.15 L15.81 18.34 A7.4 7.4 0 0 1 13.79 19.18 "
          "L13.42 22.10 L10.58 22.10 L10.21 19.18 A7.4 7.4 0 0 1 8.19 18.34 L5.86 20.15 L3.85 18.14 "
          "L5.66 15.81 A7.4 7.4 0 0 1 4.82 13.79 L1.90 13.42 L1.90 10.58 L4.82 10.21 "
          "A7.4 7.4 0 0 1 5.66 8.19 L3.85 5.86 L5.86 3.85 L8.19 5.66 A7.4 7.4 0 0 1 10.21 4.82 Z "
          "M12 9 a3 3 0 1 1 0 6 a3 3 0 1 1 0 -6",
          false}},
        {"star", {star, false}},
        {"star-filled", {star, true}},
        {"rotate-ccw", {"M3 4 V9 H8 M3.6 9 A9 9 0 1 1 5.2 17.7", false}},
        {"keyboard",
         {"M4 6 H20 A2 2 0 0 1 22 8 V16 A2 2 0 0 1 20 18 H4 A2 2 0 0 1 2 16 V8 A2 2 0 0 1 4 6 Z "
          "M6 10 H6.01 M10 10 H10.01 M14 10 H14.01 M18 10 H18.01 M8 14 H16",
          false}},
        {"chevron-left", {"M15 18 L9 12 L15 6", false}},
        {"chevron-right", {"M9 18 L15 12 L9 6", false}},
        {"chevron-down", {"M6 9 L12 15 L18 9", false}},
        {"chevron-up", {"M18 15 L12 9 L6 15", false}},
        {"x", {"M18 6 L6 18 M6 6 L18 18", false}},
        {"play", {"M7 4 L19 12 L7 20 Z", true}},
        {"pause",
         {"M7 4 H9 A1 1 0 0 1 10 5 V19 A1 1 0 0 1 9 20 H7 A1 1 0 0 1 6 19 V5 A1 1 0 0 1 7 4 Z "
          "M15 4 H17 A1 1 0 0 1 18 5 V19 A1 1 0 0 1 17 20 H15 A1 1 0 0 1 14 19 V5 A1 1 0 0 1 15 4 Z",
          true}},
        {"arrow-left", {"M19 12 H5 M12 19 L5 12 L12 5", false}},
        {"arrow-right", {"M5 12 H19 M12 5 L19 12 L12 19", false}},
        {"check", {"M20 6 L9 17 L4 12", false}},
        {"target",
         {"M22 12 A10 10 0 1 1 2 12 A10 10 0 1 1 22 12 M18 12 A6 6 0 1 1 6 12 A6 6 0 1 1 18 12 "
          "M14 12 A2 2 0 1 1 10 12 A2 2 0 1 1 14 12",
          false}},
        {"plus", {"M12 5 V19 M5 12 H19", false}},
        {"minus", {"M5 12 H19", false}},
        {"folder",
         {"M4 5 H9 L11 7 H20 A1 1 0 0 1 21 8 V18 A1 1 0 0 1 20 19 H4 A1 1 0 0 1 3 18 V6 A1 1 0 0 1 4 5 Z", false}},
        {"file", {"M14 3 H6 A1 1 0 0 0 5 4 V20 A1 1 0 0 0 6 21 H18 A1 1 0 0 0 19 20 V8 Z M14 3 V8 H19", false}},
    };
    std::map<std::string, IconShape, std::less<>> out;
    for (const auto& [key, value] : table) out[key] = IconShape{parsePath(value.first), value.second};
    return out;
  }();
  auto it = icons.find(name);
  return it == icons.end() ? nullptr : &it->second;
}

}  // namespace quillow
