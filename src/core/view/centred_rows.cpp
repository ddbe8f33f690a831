// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/centred_rows.hpp"

#include <algorithm>

namespace quillow {

CentredRows centredRows(std::span<const RowPiece> pieces, double maxWidth, double gap) {
  CentredRows out;
  out.places.resize(pieces.size(), PiecePlace{0, 0, false});
  std::vector<double> rowWidths;
  double used = 0;             // width of the current row so far
  bool rowEmpty = true;
  std::ptrdiff_t pendingSeparator = -1;  // a separator waiting for the piece after it
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const RowPiece& piece = pieces[i];
    if (piece.separator) {
      // Only one separator between two pieces; one at a row's start is dropped.
      if (!rowEmpty) pendingSeparator = std::ptrdiff_t(i);
      continue;
    }
    double needed = piece.width;
    if (!rowEmpty) {
      needed += gap;
      if (pendingSeparator >= 0) needed += pieces[std::size_t(pendingSeparator)].width + gap;
    }
    if (!rowEmpty && used + needed > maxWidth) {  // a new row, without the separator
      rowWidths.push_back(used);
      used = 0;
      rowEmpty = true;
      pendingSeparator = -1;
    }
    if (!rowEmpty) {
      used += gap;
      if (pendingSeparator >= 0) {
        PiecePlace& sep = out.places[std::size_t(pendingSeparator)];
        sep = {used, int(rowWidths.size()), true};
        used += pieces[std::size_t(pendingSeparator)].width + gap;
      }
    }
    out.places[i] = {used, int(rowWidths.size()), true};
    used += piece.width;
    rowEmpty = false;
    pendingSeparator = -1;
  }
  if (!rowEmpty) rowWidths.push_back(used);
  out.rows = int(rowWidths.size());
  out.width = rowWidths.empty() ? 0 : *std::max_element(rowWidths.begin(), rowWidths.end());
  for (PiecePlace& place : out.places)
    if (place.shown) place.x += (out.width - rowWidths[std::size_t(place.row)]) / 2;
  return out;
}

}  // namespace quillow
