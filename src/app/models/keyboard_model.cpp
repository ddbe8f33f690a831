// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/keyboard_model.hpp"

#include "view/keyboard.hpp"

namespace quillow {

// Turns the keyboardRows() table into nested variant lists for QML and answers lighting queries
// against the same table, so the position of a key in rows() is also its address in lit().
QVariantList KeyboardModel::rows() const {
  QVariantList rows;
  for (const auto& row : keyboardRows()) {
    QVariantList keys;
    for (const BoardKey& k : row) {
      keys.append(QVariant::fromValue(BoardKeyRow{QString::fromStdU32String(k.lower), QString::fromStdU32String(k.upper),
                                                  QString::fromStdString(k.legend), double(k.width), k.home, k.modifier}));
    }
    rows.append(QVariant(keys));
  }
  return rows;
}

bool KeyboardModel::lit(int row, int column, const QString& active) const {
  const auto& rows = keyboardRows();
  if (row < 0 || row >= int(rows.size()) || column < 0 || column >= int(rows[row].size())) return false;
  const auto points = active.toUcs4();
  // Counting UTF-32 code points lets a character stored as a surrogate pair of two QChars still
  // pass as one.
  return points.size() == 1 && keyLit(rows[row][column], points.front());
}

}  // namespace quillow
