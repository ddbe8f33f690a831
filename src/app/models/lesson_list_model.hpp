// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The practice course as the lesson rail lists it: number, title, best speed, done, current.
#include <QAbstractListModel>
#include <QQmlEngine>

#include "practice/practice_stats.hpp"

namespace quillow {

class LessonListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the lessons come from the practice overview")

 public:
  enum Role { NumberRole = Qt::UserRole + 1, TitleRole, BestRole, DoneRole, CurrentRole };

  using QAbstractListModel::QAbstractListModel;
  // The rows stay; their figures change in place.
  void update(const LessonStats& stats, const PracticeGoals& goals, int current);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::vector<LessonBest> bests_ = std::vector<LessonBest>(kLessonCount);
  PracticeGoals goals_;
  int current_ = 0;
};

}  // namespace quillow
