#pragma once
// The code lab's project browser as one list: each project's head row, then, while it is open,
// its folders and files as far as they are expanded. A change of expansion inserts or removes
// just the rows that appear or go, so the list keeps its place.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <map>
#include <vector>

#include "codelab/file_tree.hpp"
#include "store/app_store.hpp"

namespace quillow {

class ProjectTreeModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the project tree comes from the code lab")

 public:
  enum Kind { ProjectRow, FolderRow, FileRow };
  Q_ENUM(Kind)
  enum Role {
    KindRole = Qt::UserRole + 1,
    DepthRole,     // 0 for a project's top level
    NameRole,
    PathRole,      // a file's rel or a folder's path; the root path for a project
    RootRole,
    TreeKeyRole,   // the key toggled in treeExpanded (projects and folders)
    ExpandedRole,
    CountsRole,    // files: "12L · 80w · 1.2kc"
    LanguageRole,  // files
    CurrentRole,   // the open file
    FileCountRole, // projects
    LastRole,      // the last row of its project's card
  };

  explicit ProjectTreeModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Follows the projects, the expansion and the open file; trees are built again only for
  // projects whose files changed.
  void update(const StoreState& state);

  struct Row {
    Kind kind = FileRow;
    int depth = 0;
    QString name;
    QString path;
    QString root;
    QString treeKey;
    bool expanded = false;
    QString counts;
    QString language;
    bool current = false;
    int fileCount = 0;
    bool last = false;
    bool sameItem(const Row& other) const { return kind == other.kind && root == other.root && path == other.path; }
    bool operator==(const Row&) const = default;
  };
  const std::vector<Row>& rows() const { return rows_; }

 private:
  struct Project {
    std::vector<ProjectFile> files;  // as the tree was built from
    std::vector<TreeNode> tree;
  };
  std::vector<Row> visibleRows(const StoreState& state) const;
  void apply(std::vector<Row> next);

  std::map<std::string, Project> projects_;  // by root path
  std::vector<Row> rows_;
};

}  // namespace quillow
