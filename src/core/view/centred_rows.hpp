// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Places a row of pieces (button groups and the thin separators between them) in centred rows
// that wrap when narrow. A separator is kept only between two pieces of one row: never at a
// row's start or end.
#include <span>
#include <vector>

namespace quillow {

struct RowPiece {
  double width = 0;
  bool separator = false;
};

struct PiecePlace {
  double x = 0;  // from the left of the whole bar
  int row = 0;
  bool shown = true;
};

struct CentredRows {
  std::vector<PiecePlace> places;  // one per piece, in order
  double width = 0;                // the widest row
  int rows = 0;
};

// `gap` lies between neighbouring pieces of a row; a row is at most `maxWidth` wide unless one
// piece alone is wider.
CentredRows centredRows(std::span<const RowPiece> pieces, double maxWidth, double gap);

}  // namespace quillow
