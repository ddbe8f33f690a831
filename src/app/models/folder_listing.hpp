// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One folder's sub-folders (and files of one ending) for the in-app file and folder dialogs, with
// typed paths resolved against it; and whether the desktop draws its own dialogs instead.
#include <QAbstractListModel>
#include <QFileInfo>
#include <QQmlEngine>
#include <QString>
#include <QVector>

namespace quillow {

class FolderListing : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT

  // The folder shown, absolute; always one that exists (setting another is ignored).
  Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
  Q_PROPERTY(bool hasParent READ hasParent NOTIFY folderChanged)
  // The files listed beside the folders: those ending in `ending` (".json"), all with "*", none
  // when empty.
  Q_PROPERTY(QString ending READ ending WRITE setEnding NOTIFY endingChanged)
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
  // Whether Qt draws the desktop's own file dialogs here: a platform theme that has them (GTK,
  // KDE's or the desktop portal's) is named for this desktop and installed.
  Q_PROPERTY(bool desktopDialogs READ desktopDialogs CONSTANT)

 public:
  enum Role { NameRole = Qt::UserRole + 1, PathRole, IsFolderRole };
  explicit FolderListing(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  QString folder() const { return folder_; }
  void setFolder(const QString& folder);
  bool hasParent() const;
  QString ending() const { return ending_; }
  void setEnding(const QString& ending);

  Q_INVOKABLE void up();
  // A typed path as an absolute one: "~/" is the home folder, and a relative path is taken
  // inside the folder shown.
  Q_INVOKABLE QString resolve(const QString& typed) const;
  Q_INVOKABLE bool isFolder(const QString& path) const;
  // Whether a file or folder is at `path`.
  Q_INVOKABLE bool exists(const QString& path) const;
  static bool desktopDialogs();

 signals:
  void folderChanged();
  void endingChanged();
  void countChanged();

 private:
  void reload();

  QString folder_;
  QString ending_;
  QVector<QFileInfo> entries_;
};

}  // namespace quillow
