// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures of the finished test as the results screen shows them.
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include "models/attempts_model.hpp"
#include "results/result_figures.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class ResultSummary : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT

  Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
  Q_PROPERTY(int wpm READ wpm NOTIFY changed)
  Q_PROPERTY(int accuracy READ accuracy NOTIFY changed)
  Q_PROPERTY(int rawWpm READ rawWpm NOTIFY changed)
  Q_PROPERTY(int consistency READ consistency NOTIFY changed)
  Q_PROPERTY(int seconds READ seconds NOTIFY changed)
  Q_PROPERTY(int correct READ correct NOTIFY changed)
  Q_PROPERTY(int incorrect READ incorrect NOTIFY changed)
  Q_PROPERTY(bool invalid READ invalid NOTIFY changed)
  Q_PROPERTY(bool lostShown READ lostShown NOTIFY changed)
  // False for a past test whose deletions were not kept: its lost time cannot be told.
  Q_PROPERTY(bool lostKnown READ lostKnown NOTIFY changed)
  Q_PROPERTY(QString lostValue READ lostValue NOTIFY changed)
  Q_PROPERTY(QString lostUnit READ lostUnit NOTIFY changed)
  Q_PROPERTY(QString tagLine READ tagLine NOTIFY changed)
  // A stored test opened from a list, not the session's own.
  Q_PROPERTY(bool past READ past NOTIFY changed)
  // Whether the keys were kept, so the test can be played back.
  Q_PROPERTY(bool hasReplay READ hasReplay NOTIFY changed)
  // Every attempt on the current text, newest first.
  Q_PROPERTY(quillow::AttemptsModel* attempts READ attempts CONSTANT)
  Q_PROPERTY(bool favoriteShown READ favoriteShown NOTIFY favoriteChanged)
  Q_PROPERTY(bool favorited READ favorited NOTIFY favoriteChanged)

 public:
  explicit ResultSummary(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override {}

  bool hasResult() const { return result() != nullptr; }
  int wpm() const { return result() ? result()->wpm : 0; }
  int accuracy() const { return result() ? result()->accuracy : 0; }
  int rawWpm() const { return result() ? result()->rawWpm : 0; }
  int consistency() const { return result() ? result()->consistency : 0; }
  int seconds() const;
  int correct() const { return result() ? result()->chars.correct : 0; }
  int incorrect() const { return result() ? result()->chars.incorrect : 0; }
  bool invalid() const { return result() && result()->invalid; }
  bool lostShown() const;
  bool lostKnown() const;
  QString lostValue() const;
  QString lostUnit() const;
  QString tagLine() const;
  bool past() const;
  bool hasReplay() const;
  AttemptsModel* attempts() { return &attempts_; }
  bool favoriteShown() const;
  bool favorited() const;

  // Adds the current quote to the favourites, or removes it when it is one.
  Q_INVOKABLE void toggleFavorite();

 signals:
  void changed();
  void favoriteChanged();

 private:
  const TestResult* result() const;
  LostTime lost() const;
  void onSession(const FieldSet& fields);

  StoreFacade* store_ = nullptr;
  AttemptsModel attempts_;
};

}  // namespace quillow
