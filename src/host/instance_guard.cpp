// SPDX-License-Identifier: GPL-3.0-or-later
#include "instance_guard.hpp"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QPointer>
#include <unistd.h>

#include "quillow_identity.hpp"

namespace quillow {

namespace {
// Bounds connecting and writing separately in ask(); claim() waits four times this, 2000 ms, for
// an answer.
constexpr int kConnectTimeoutMs = 500;
// A request is one line; anything longer is not ours.
constexpr qint64 kMaxRequestBytes = 64 * 1024;
}  // namespace

InstanceGuard::InstanceGuard(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // readyRead can fire again for later bytes, and each connection gets one answer only.
        if (socket->property("answered").toBool()) return;
        if (!socket->canReadLine()) {
          // A partial line stays buffered until more arrives; past 64 KiB without a newline the
          // connection is dropped.
          if (socket->bytesAvailable() > kMaxRequestBytes) socket->abort();
          return;
        }
        socket->setProperty("answered", true);
        const QByteArray request = socket->readLine().trimmed();
        // A handler may keep `reply` after this call returns, while the socket deletes itself on
        // disconnect; the QPointer turns a late reply into nothing.
        QPointer<QLocalSocket> to(socket);
        auto reply = [to](const QByteArray& line) {
          if (!to) return;
          to->write(line + '\n');
          to->flush();
          to->disconnectFromServer();
        };
        if (request == kActivate) {
          emit activationRequested();
          reply(kRaised);
        } else if (handler_) {
          handler_(request, reply);
        } else {
          // The empty line ends the asker's wait at once instead of letting it run to its timeout.
          reply({});
        }
      });
    }
  });
}

// The path is made absolute and cleaned first, so "/a/b/" and "/a/x/../b" give the same name. The
// digest keeps 16 hex digits, and is appended to a forced name too.
QString InstanceGuard::nameFor(const QString& dataDir) {
  const QByteArray forced = qgetenv("QUILLOW_INSTANCE_NAME");
  const QString base = forced.isEmpty() ? QStringLiteral("%1-%2").arg(kDataName).arg(::getuid()) : QString::fromLocal8Bit(forced);
  const QString folder = QDir::cleanPath(QDir(dataDir).absolutePath());
  const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  return base + QLatin1Char('-') + QString::fromLatin1(digest);
}

// Blocks the calling thread. Only a failed connection gives nullopt; an instance that accepts but
// stays silent gives an empty answer.
std::optional<QByteArray> InstanceGuard::ask(const QByteArray& request, int answerMs) {
  QLocalSocket probe;
  probe.connectToServer(name_);
  if (!probe.waitForConnected(kConnectTimeoutMs)) return std::nullopt;
  probe.write(request + '\n');
  probe.waitForBytesWritten(kConnectTimeoutMs);
  QByteArray answer;
  QElapsedTimer waited;
  waited.start();
  while (!answer.contains('\n') && waited.elapsed() < answerMs) {
    // Waits in slices of at most a second; a slice that times out while still connected goes round
    // again until `answerMs` is spent.
    if (probe.bytesAvailable() == 0 && !probe.waitForReadyRead(int(std::min<qint64>(1000, answerMs - waited.elapsed())))) {
      if (probe.state() != QLocalSocket::ConnectedState) break;
      continue;
    }
    answer += probe.readAll();
  }
  answer += probe.readAll();
  return answer.trimmed();
}

// Call only after ask() found nobody, since removing the name would cut off a running instance.
bool InstanceGuard::listen() {
  // Nobody answers: a socket file left by a crashed instance is stale.
  QLocalServer::removeServer(name_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  return server_.listen(name_);
}

bool InstanceGuard::claim() {
  // Tests that an answer exists, not what it says: even an empty one means the name is taken.
  if (ask(kActivate, kConnectTimeoutMs * 4)) return false;
  return listen();
}

}  // namespace quillow
