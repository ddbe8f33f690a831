// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code lab's project browser as one list: each project's head row, then, while it is open,
// its folders and files as far as they are expanded. A change of expansion inserts or removes
// just the rows that appear or go, so the list keeps its place. A project's tree is built on a
// worker (a 20,001-file listing takes tens of milliseconds to sort and nest), and many new rows
// are installed a slice per turn of the event loop, so the window never waits on either.
#include <QAbstractListModel>
#include <QQmlEngine>
#include <map>
#include <memory>
#include <vector>

#include "codelab/file_tree.hpp"
#include "serial_worker.hpp"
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

  // The most rows inserted in one turn of the event loop.
  static constexpr int kRowsPerSlice = 500;

  explicit ProjectTreeModel(QObject* parent = nullptr);
  ~ProjectTreeModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // Follows the projects, the expansion and the open file; trees are built again (on the worker)
  // only for projects whose files changed. Until its tree is ready a project shows its head row.
  void update(const StoreState& state);
  // Whether every tree is built and every row installed (tests and benchmarks wait on it).
  bool settled() const;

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
    std::shared_ptr<const std::vector<ProjectFile>> files;  // what the tree is (being) built from
    std::shared_ptr<const std::vector<TreeNode>> tree;      // null while it is being built
  };
  void treeBuilt(const std::string& root, std::shared_ptr<const std::vector<ProjectFile>> files,
                 std::shared_ptr<const std::vector<TreeNode>> tree);
  std::vector<Row> visibleRows(const StoreState& state) const;
  // Moves the rows towards `target_` by at most one slice of inserted rows.
  void applyStep();

  const StoreState* state_ = nullptr;  // the store's state, which outlives this model's updates
  std::map<std::string, Project> projects_;  // by root path
  std::vector<Row> rows_;
  std::vector<Row> target_;
  bool stepQueued_ = false;
  // Last: it finishes its builds before the rest goes.
  storage::SerialWorker builder_;
};

}  // namespace quillow
