// SPDX-License-Identifier: GPL-3.0-or-later
#include "models/project_tree_model.hpp"

#include <QCollator>
#include <algorithm>
#include <QLocale>
#include <QTimer>

#include "qt_strings.hpp"

namespace quillow {

namespace {

// Flattens projects, folders and files into one list and moves the shown rows towards a target in
// small steps. update() keeps the trees of unchanged projects, posts builds for the others to the
// worker and computes target_. A finished tree returns through treeBuilt(), which computes the
// target again. Both then call applyStep(), which edits rows_ and queues itself until rows_ equals
// target_. Views read rows_ alone, so target_ may run ahead of it.
bool isOpen(const StoreState& s, const std::string& key) {
  const auto it = s.treeExpanded.find(key);
  // A key without an entry counts as closed.
  return it != s.treeExpanded.end() && it->second;
}

QString countsOf(const TreeNode& file) {
  return QStringLiteral("%1L · %2w · %3c").arg(file.lines).arg(file.words).arg(qstr(compactCount(file.chars)));
}

}  // namespace

ProjectTreeModel::ProjectTreeModel(QObject* parent) : QAbstractListModel(parent) {}

ProjectTreeModel::~ProjectTreeModel() = default;

int ProjectTreeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant ProjectTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const Row& r = rows_[std::size_t(index.row())];
  switch (role) {
    case KindRole: return int(r.kind);
    case DepthRole: return r.depth;
    case NameRole: return r.name;
    case PathRole: return r.path;
    case RootRole: return r.root;
    case TreeKeyRole: return r.treeKey;
    case ExpandedRole: return r.expanded;
    case CountsRole: return r.counts;
    case LanguageRole: return r.language;
    case CurrentRole: return r.current;
    case FileCountRole: return r.fileCount;
    case LastRole: return r.last;
    default: return {};
  }
}

QHash<int, QByteArray> ProjectTreeModel::roleNames() const {
  return {{KindRole, "kind"},         {DepthRole, "depth"},       {NameRole, "name"},
          {PathRole, "path"},         {RootRole, "root"},         {TreeKeyRole, "treeKey"},
          {ExpandedRole, "expanded"}, {CountsRole, "counts"},     {LanguageRole, "language"},
          {CurrentRole, "current"},   {FileCountRole, "fileCount"}, {LastRole, "last"}};
}

void ProjectTreeModel::update(const StoreState& state) {
  // treeBuilt() reads through this pointer later, so a tree that arrives late is laid out with the
  // expansion and open file of that moment.
  state_ = &state;
  std::map<std::string, Project> kept;
  for (const ProjectEntry& p : state.projects) {
    auto it = projects_.find(p.rootPath);
    // Compares the listings by content. An unchanged one keeps its files pointer too, so a build
    // still under way for it is accepted when it finishes.
    if (it != projects_.end() && *it->second.files == p.files) {
      kept.emplace(p.rootPath, std::move(it->second));
      continue;
    }
    // This copy is the worker's input and also the identity of the build, which treeBuilt() checks
    // by pointer. Being const, it can be read on both threads without a lock.
    auto files = std::make_shared<const std::vector<ProjectFile>>(p.files);
    kept.emplace(p.rootPath, Project{files, nullptr});
    builder_.post([self = QPointer<ProjectTreeModel>(this), root = p.rootPath, files] {
      // Names in the user's collation, so case and accents sort as people expect.
      QCollator collator{QLocale()};
      const NameCollation collate = [&collator](std::string_view a, std::string_view b) {
        return collator.compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                                QString::fromUtf8(b.data(), qsizetype(b.size())));
      };
      auto tree = std::make_shared<const std::vector<TreeNode>>(buildFileTree(*files, collate));
      // The model lives until the worker has stopped, so the call is queued to a live object.
      QMetaObject::invokeMethod(self.data(), [self, root, files, tree] {
        if (self) self->treeBuilt(root, files, tree);
      }, Qt::QueuedConnection);
    });
  }
  // Must come before visibleRows(), whose projects_.at() throws for a root without an entry.
  // Projects no longer in the state drop out here.
  projects_ = std::move(kept);
  target_ = visibleRows(state);
  applyStep();
}

bool ProjectTreeModel::settled() const {
  // Equal rows are not enough: while a tree is being built, the target itself holds just the head
  // row of that project.
  return rows_ == target_ &&
         std::all_of(projects_.begin(), projects_.end(), [](const auto& p) { return p.second.tree != nullptr; });
}

void ProjectTreeModel::treeBuilt(const std::string& root, std::shared_ptr<const std::vector<ProjectFile>> files,
                                 std::shared_ptr<const std::vector<TreeNode>> tree) {
  const auto it = projects_.find(root);
  // If listing A is replaced by B during A's build, A's result carries the old pointer and is
  // dropped, while B's matches.
  if (it == projects_.end() || it->second.files != files) return;  // a newer listing is on its way
  it->second.tree = std::move(tree);
  target_ = visibleRows(*state_);
  applyStep();
}

std::vector<ProjectTreeModel::Row> ProjectTreeModel::visibleRows(const StoreState& s) const {
  std::vector<Row> rows;
  for (const ProjectEntry& p : s.projects) {
    const QString root = qstr(p.rootPath);
    Row head;
    head.kind = ProjectRow;
    head.name = qstr(p.name);
    head.path = root;
    head.root = root;
    head.treeKey = qstr(projectTreeKey(p.rootPath));
    head.expanded = isOpen(s, projectTreeKey(p.rootPath));
    head.fileCount = int(p.files.size());
    rows.push_back(head);
    if (head.expanded) {
      // Two projects can contain the same relative path, so the open file is marked only under its
      // own root.
      const bool openHere = s.currentSource && s.currentSource->rootPath == p.rootPath;
      // The lambda receives itself as an argument in order to recurse. Children of closed folders
      // are not visited, so the cost follows the visible rows.
      const auto walk = [&](const auto& self, const std::vector<TreeNode>& nodes, int depth) -> void {
        for (const TreeNode& node : nodes) {
          Row row;
          row.depth = depth;
          row.name = qstr(node.name);
          row.path = qstr(node.path);
          row.root = root;
          if (node.isDir) {
            const std::string key = folderTreeKey(p.rootPath, node.path);
            row.kind = FolderRow;
            row.treeKey = qstr(key);
            row.expanded = isOpen(s, key);
            rows.push_back(row);
            if (row.expanded) self(self, node.children, depth + 1);
          } else {
            row.kind = FileRow;
            row.counts = countsOf(node);
            row.language = qstr(node.language);
            row.current = openHere && s.currentSource->rel == node.path;
            rows.push_back(row);
          }
        }
      };
      if (const auto& tree = projects_.at(p.rootPath).tree) walk(walk, *tree, 0);
    }
    // The head row was pushed above, so back() exists and belongs to this project; a closed
    // project marks its head.
    rows.back().last = true;
  }
  return rows;
}

// Rows A B C with target A X Y C give front = 1 and back = 1: B is removed at index 1, then X and
// Y go in at 1 and 2.
void ProjectTreeModel::applyStep() {
  const std::vector<Row>& next = target_;
  // The rows that stay at the front and at the back; the middle is replaced.
  std::size_t front = 0;
  while (front < rows_.size() && front < next.size() && rows_[front].sameItem(next[front])) ++front;
  std::size_t back = 0;
  // Both limits leave out the front rows, so no row is matched twice: going from A to A A gives
  // front = 1 and back = 0.
  while (back < rows_.size() - front && back < next.size() - front &&
         rows_[rows_.size() - 1 - back].sameItem(next[next.size() - 1 - back]))
    ++back;
  // Inclusive ends, as Qt's begin calls expect; with nothing to remove, removeTo is removeFrom -
  // 1.
  const int removeFrom = int(front), removeTo = int(rows_.size() - back) - 1;
  // Many new rows go in a slice at a time.
  const int insertCount = std::min(int(next.size() - back) - int(front), kRowsPerSlice);
  // 1,200 new rows go in as 500, 500 and 200, since each following step finds the rows already
  // inserted as part of its front match.
  const int insertTo = int(front) + insertCount - 1;

  // Rows kept whose look changed (expansion, counts, the open file): by index at the front, by
  // distance from the end at the back.
  std::vector<int> changedFront, changedBack;
  for (std::size_t i = 0; i < front; ++i)
    if (!(rows_[i] == next[i])) {
      rows_[i] = next[i];
      changedFront.push_back(int(i));
    }
  // Must run before the removal and insertion, while positions counted from the end are still
  // matched against the old rows.
  for (std::size_t i = 0; i < back; ++i)
    if (!(rows_[rows_.size() - 1 - i] == next[next.size() - 1 - i])) {
      rows_[rows_.size() - 1 - i] = next[next.size() - 1 - i];
      changedBack.push_back(int(i));
    }

  if (removeTo >= removeFrom) {
    beginRemoveRows({}, removeFrom, removeTo);
    rows_.erase(rows_.begin() + removeFrom, rows_.begin() + removeTo + 1);
    endRemoveRows();
  }
  // The removal has closed the gap, so the new rows start at the same index, removeFrom.
  if (insertTo >= removeFrom) {
    beginInsertRows({}, removeFrom, insertTo);
    rows_.insert(rows_.begin() + removeFrom, next.begin() + removeFrom, next.begin() + insertTo + 1);
    endInsertRows();
  }
  // Announced after the structural changes, when indexes are final: with 10 rows now, distance 0
  // from the end is row 9.
  for (int i : changedFront) emit dataChanged(index(i), index(i));
  for (int i : changedBack) emit dataChanged(index(int(rows_.size()) - 1 - i), index(int(rows_.size()) - 1 - i));
  // The flag allows one pending step at a time, even if update() or treeBuilt() calls in between.
  // That step reads target_ when it runs, so it follows the newest target.
  if (rows_ != target_ && !stepQueued_) {
    stepQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      // Cleared first, so that applyStep() can queue the next slice.
      stepQueued_ = false;
      applyStep();
    });
  }
}

}  // namespace quillow
