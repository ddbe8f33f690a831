// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_folder.hpp"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace quillow {

QString dataFolderProblem(const QString& dir) {
  const QFileInfo info(dir);
  if (info.exists() && !info.isDir())
    return QStringLiteral("the data folder %1 is a file, not a folder").arg(dir);
  if (!info.exists() && !QDir().mkpath(dir)) return QStringLiteral("the data folder %1 cannot be created").arg(dir);
  // Permissions alone do not tell (a read-only mount, another owner's folder): a file is made.
  QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-check-XXXXXX")));
  if (!probe.open()) return QStringLiteral("the data folder %1 cannot be written to").arg(dir);
  return {};
}

}  // namespace quillow
