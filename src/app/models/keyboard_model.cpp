// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/keyboard_model.hpp"

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"

namespace quillow {

KeyboardModel::KeyboardModel(StoreFacade* store, QObject* parent) : QObject(parent), store_(store) {
  if (store_) {
    connect(store_, &StoreFacade::sessionChanged, this, [this](const FieldSet& fields) {
      if (has(fields, Field::Keyboard)) rebuild();
    });
  }
  rebuild();
}

KeyboardModel* KeyboardModel::create(QQmlEngine* engine, QJSEngine*) {
  return new KeyboardModel(facadesOf(engine).store);
}

void KeyboardModel::rebuild() {
  layout_ = store_ ? store_->state().keyboard : std::shared_ptr<const KeyboardLayout>(std::shared_ptr<void>{}, &usLayout());
  board_ = keyboardRows(*layout_);
  rows_.clear();
  for (const auto& row : board_) {
    QVariantList keys;
    for (const BoardKey& k : row) {
      keys.append(QVariant::fromValue(BoardKeyRow{QString::fromStdString(k.name), QString::fromStdU32String(k.lower),
                                                  QString::fromStdU32String(k.upper), QString::fromStdU32String(k.altGr),
                                                  QString::fromStdString(k.legend), double(k.width), k.home, k.modifier,
                                                  k.tall}));
    }
    rows_.append(QVariant(keys));
  }
  emit layoutChanged();
}

QString KeyboardModel::layoutName() const { return QString::fromStdString(layout_->description()); }

bool KeyboardModel::lit(int row, int column, const QString& active) const {
  if (row < 0 || row >= int(board_.size()) || column < 0 || column >= int(board_[row].size())) return false;
  const auto points = active.toUcs4();
  return points.size() == 1 && keyLit(board_[row][column], *layout_, points.front());
}

}  // namespace quillow
