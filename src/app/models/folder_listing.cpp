// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/folder_listing.hpp"

#include <QDir>
#include <QUrl>
#include <algorithm>
#include <QFile>
#include <QLibraryInfo>

namespace quillow {

// Going through setFolder() fills the list at once: `folder_` is still empty, so the home folder
// counts as a change.
FolderListing::FolderListing(QObject* parent) : QAbstractListModel(parent) { setFolder(QDir::homePath()); }

int FolderListing::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(entries_.size()); }

QVariant FolderListing::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= entries_.size()) return {};
  const QFileInfo& entry = entries_[index.row()];
  switch (role) {
    case NameRole: return entry.fileName();
    case PathRole: return entry.absoluteFilePath();
    case IsFolderRole: return entry.isDir();
    default: return {};
  }
}

QHash<int, QByteArray> FolderListing::roleNames() const {
  return {{NameRole, "name"}, {PathRole, "path"}, {IsFolderRole, "isFolder"}};
}

void FolderListing::setFolder(const QString& folder) {
  // The path is made absolute and cleaned before the comparison, so "/home/a/../b" and "/home/b"
  // count as the same folder. A relative path is taken against the process's working directory
  // here, not against the folder shown as in resolve().
  const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
  if (!QFileInfo(clean).isDir() || clean == folder_) return;
  folder_ = clean;
  // The entries are read before the signal goes out, so its receivers already find the new
  // folder's list.
  reload();
  emit folderChanged();
}

bool FolderListing::hasParent() const { return !QDir(folder_).isRoot(); }

void FolderListing::setEnding(const QString& ending) {
  if (ending == ending_) return;
  ending_ = ending;
  reload();
  emit endingChanged();
}

void FolderListing::up() {
  QDir dir(folder_);
  // At the root cdUp() fails and the folder stays as it is.
  if (dir.cdUp()) setFolder(dir.absolutePath());
}

QString FolderListing::resolve(const QString& typed) const {
  QString path = typed.trimmed();
  // Blank input gives an empty result; without this it would resolve to the folder shown.
  if (path.isEmpty()) return {};
  if (path == QLatin1String("~")) path = QDir::homePath();
  else if (path.startsWith(QLatin1String("~/"))) path = QDir::home().filePath(path.mid(2));
  if (path.startsWith(QLatin1String("file://"))) path = QUrl(path).toLocalFile();
  // An absolute path passes through absoluteFilePath() unchanged. With "/a/b" shown, "../c.json"
  // becomes "/a/c.json". The result need not exist.
  return QDir::cleanPath(QDir(folder_).absoluteFilePath(path));
}

bool FolderListing::isFolder(const QString& path) const { return QFileInfo(path).isDir(); }
bool FolderListing::exists(const QString& path) const { return QFileInfo::exists(path); }

void FolderListing::reload() {
  beginResetModel();
  QDir dir(folder_);
  QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot;
  // Folders are listed in any case, files only once an ending is set; "*" adds them without a name
  // filter.
  if (!ending_.isEmpty()) filters |= QDir::Files;
  if (!ending_.isEmpty() && ending_ != QLatin1String("*")) dir.setNameFilters({QLatin1Char('*') + ending_});
  dir.setFilter(filters);
  dir.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
  // Name filters apply to folders too: those are listed whatever their names.
  QFileInfoList found = dir.entryInfoList();
  if (!dir.nameFilters().isEmpty()) {
    // A second read without name filters finds the folders that the first one dropped, such as
    // "texts" when the ending is ".json".
    QFileInfoList folders = QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // A folder whose own name matches the ending, such as "old.json", is in both lists. Removing
    // folders from the filtered one keeps it from showing twice.
    found.erase(std::remove_if(found.begin(), found.end(), [](const QFileInfo& f) { return f.isDir(); }), found.end());
    found = folders + found;
  }
  entries_ = QVector<QFileInfo>(found.begin(), found.end());
  endResetModel();
  emit countChanged();
}

bool FolderListing::desktopDialogs() {
  // An explicitly named platform theme comes first; the desktop's name is asked only when there is
  // none.
  QString theme = qEnvironmentVariable("QT_QPA_PLATFORMTHEME").toLower();
  if (theme.isEmpty()) {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower();
    // The variable can hold several names, as in "ubuntu:GNOME", so it is searched rather than
    // compared. That value leads to "gtk3" and on to libqgtk3.so.
    if (desktop.contains(QLatin1String("kde"))) theme = QStringLiteral("kde");
    else if (!desktop.isEmpty()) theme = QStringLiteral("gtk3");  // Qt's choice on GNOME-like desktops
  }
  QString plugin;
  if (theme == QLatin1String("gtk3")) plugin = QStringLiteral("libqgtk3.so");
  else if (theme == QLatin1String("kde")) plugin = QStringLiteral("KDEPlasmaPlatformTheme6.so");
  else if (theme == QLatin1String("xdgdesktopportal") || theme == QLatin1String("flatpak") || theme == QLatin1String("snap"))
    plugin = QStringLiteral("libqxdgdesktopportal.so");
  // A theme outside those listed above counts as having no dialogs of its own.
  if (plugin.isEmpty()) return false;
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/") + plugin);
}

}  // namespace quillow
