// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/lesson_list_model.hpp"

namespace quillow {

// Serves a fixed list of kLessonCount rows, joining the titles from lessons() with the figures
// that the last update() copied in. The row count stays the same, so update() needs no model reset
// and announces just the three roles that depend on those figures.
void LessonListModel::update(const LessonStats& stats, const PracticeGoals& goals, int current) {
  bests_ = stats.lessons;
  goals_ = goals;
  current_ = current;
  emit dataChanged(index(0), index(kLessonCount - 1), {BestRole, DoneRole, CurrentRole});
}

int LessonListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kLessonCount; }

QVariant LessonListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kLessonCount) return {};
  const auto row = std::size_t(index.row());
  // Not range-checked here, so the stats passed to update() must hold kLessonCount lessons.
  const LessonBest& best = bests_[row];
  switch (role) {
    case NumberRole: return index.row() + 1;
    case TitleRole: return QString::fromStdString(lessons()[row].title);
    // A lesson without runs gives an empty string instead of a speed of 0.
    case BestRole: return best.runs > 0 ? QString::number(best.wpm) : QString();
    case DoneRole: return lessonDone(best, goals_);
    case CurrentRole: return index.row() == current_;
    default: return {};
  }
}

QHash<int, QByteArray> LessonListModel::roleNames() const {
  return {{NumberRole, "number"}, {TitleRole, "title"}, {BestRole, "best"}, {DoneRole, "done"},
          {CurrentRole, "current"}};
}

}  // namespace quillow
