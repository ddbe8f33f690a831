// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_guard.hpp"

#include <QLocalSocket>
#include <unistd.h>

#include "quillow_identity.hpp"

namespace quillow {

namespace {
constexpr int kConnectTimeoutMs = 500;
}  // namespace

InstanceGuard::InstanceGuard(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains("activate")) emit activationRequested();
        socket->disconnectFromServer();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString InstanceGuard::defaultName() {
  const QByteArray forced = qgetenv("QUILLOW_INSTANCE_NAME");
  if (!forced.isEmpty()) return QString::fromLocal8Bit(forced);
  return QStringLiteral("%1-%2").arg(kDataName).arg(::getuid());
}

bool InstanceGuard::claim() {
  QLocalSocket probe;
  probe.connectToServer(name_);
  if (probe.waitForConnected(kConnectTimeoutMs)) {
    probe.write("activate\n");
    probe.waitForBytesWritten(kConnectTimeoutMs);
    probe.waitForDisconnected(kConnectTimeoutMs);
    return false;
  }
  // Nobody answers: a socket file left by a crashed instance is stale.
  QLocalServer::removeServer(name_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  return server_.listen(name_);
}

}  // namespace quillow
