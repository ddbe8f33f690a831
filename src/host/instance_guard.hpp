// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps Quillow to one running instance per data folder: a second start on the same folder asks
// the first to come to the front (or to do an export or import) and exits; another folder is
// another instance.
#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace quillow {

class InstanceGuard : public QObject {
  Q_OBJECT
 public:
  explicit InstanceGuard(QString name, QObject* parent = nullptr);

  // The local socket name for this user and data folder: QUILLOW_INSTANCE_NAME (when set) or the
  // application's id and the user, and a digest of the folder's absolute path.
  static QString nameFor(const QString& dataDir);

  // Hands `request` (one line) to a running instance and waits up to `answerMs` for its answer;
  // none when no instance answers.
  std::optional<QByteArray> ask(const QByteArray& request, int answerMs);
  // Becomes the instance: true when listening. A socket left by a crashed instance is replaced.
  bool listen();

  // How a request other than "activate" is answered: `reply` once, with one line, from the
  // instance's thread.
  using Handler = std::function<void(const QByteArray& request, std::function<void(const QByteArray&)> reply)>;
  void setHandler(Handler handler) { handler_ = std::move(handler); }

  // True when this process is now the instance; false when a running instance was raised.
  bool claim();

  static constexpr const char* kActivate = "activate";
  static constexpr const char* kRaised = "raised";

 signals:
  // Another start on the same data folder asks for the window; it is told "raised".
  void activationRequested();

 private:
  QString name_;
  QLocalServer server_;
  Handler handler_;
};

}  // namespace quillow
