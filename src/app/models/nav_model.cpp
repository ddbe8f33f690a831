// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/nav_model.hpp"

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"

namespace quillow {

// Lists the screens the navigation shows and marks the current one. classBegin() finds the store,
// subscribes to its session changes and takes the first snapshot; onSession() then resets the list
// when the set of entries changes, or else refreshes the mark. The entries are pointers into the
// table behind screens(), so that table must outlive the model.
std::vector<const ScreenInfo*> NavModel::entriesFor(const StoreState& s) {
  std::vector<const ScreenInfo*> list;
  for (const ScreenInfo& screen : screens()) {
    if (screen.view.empty() || screen.shown == ScreenInfo::NavShown::Never) continue;
    if (screen.shown == ScreenInfo::NavShown::WhenBibleVisible && !s.settings.bibleVisible) continue;
    list.push_back(&screen);
  }
  return list;
}

void NavModel::classBegin() {
  store_ = facadesOf(this).store;
  if (!store_) return;
  connect(store_, &StoreFacade::sessionChanged, this, &NavModel::onSession);
  entries_ = entriesFor(store_->state());
  current_ = store_->state().screen;
}

void NavModel::onSession(const FieldSet& f) {
  const StoreState& s = store_->state();
  if (has(f, Field::Settings)) {
    auto next = entriesFor(s);
    // Compares pointers in order, so a settings change that leaves the same screens shown causes
    // no reset.
    if (next != entries_) {
      beginResetModel();
      entries_ = std::move(next);
      // Set inside the reset because the return below skips the screen check, and one change can
      // carry both fields.
      current_ = s.screen;
      endResetModel();
      return;
    }
  }
  if (has(f, Field::Screen) && s.screen != current_) {
    current_ = s.screen;
    // Covers the old and the new current row without looking either up; an empty list has no valid
    // range to announce.
    if (!entries_.empty()) emit dataChanged(index(0), index(int(entries_.size()) - 1), {CurrentRole});
  }
}

int NavModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

QVariant NavModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || std::size_t(index.row()) >= entries_.size()) return {};
  const ScreenInfo& screen = *entries_[std::size_t(index.row())];
  switch (role) {
    case ScreenRole: return int(screen.id);
    case KeyRole: return QString::fromUtf8(screen.key.data(), qsizetype(screen.key.size()));
    case LabelRole: return QString::fromUtf8(screen.label.data(), qsizetype(screen.label.size()));
    case CurrentRole: return screen.id == current_;
    default: return {};
  }
}

QHash<int, QByteArray> NavModel::roleNames() const {
  return {{ScreenRole, "screen"}, {KeyRole, "key"}, {LabelRole, "label"}, {CurrentRole, "current"}};
}

}  // namespace quillow
