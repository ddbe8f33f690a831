// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps Quillow to one running instance per user: a second start asks the first to come
// to the front and exits.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace quillow {

class InstanceGuard : public QObject {
  Q_OBJECT
 public:
  explicit InstanceGuard(QString name, QObject* parent = nullptr);

  // The local socket name for this user: QUILLOW_INSTANCE_NAME when set.
  static QString defaultName();

  // True when this process is now the instance; false when a running instance took the hand-over.
  bool claim();

 signals:
  void activationRequested();

 private:
  QString name_;
  QLocalServer server_;
};

}  // namespace quillow
