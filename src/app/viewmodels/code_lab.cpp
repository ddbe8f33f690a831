// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewmodels/code_lab.hpp"

#include <QLocale>

#include "facades/facade_set.hpp"
#include "facades/store_facade.hpp"
#include "text/counted.hpp"
#include "text/lines.hpp"
#include "qt_strings.hpp"

namespace quillow {

// Shows the code lab's projects, tree and open file to QML and passes its actions to the core.
// classBegin subscribes to the store, componentComplete fills the tree and the figures line once,
// and onSession refreshes them when the fields they depend on change. These two are kept here; the
// other getters read the store at each call.
CodeLab::CodeLab(QObject* parent) : QObject(parent) {}

void CodeLab::classBegin() {
  store_ = facadesOf(this).store;
  if (store_) connect(store_, &StoreFacade::sessionChanged, this, &CodeLab::onSession);
}

void CodeLab::componentComplete() {
  if (!store_) return;
  // The first fill. onSession reacts to changes only, so without this the tree and figures would
  // stay empty until something changed.
  tree_.update(state());
  refreshFigures();
}

// Dereferences store_ unchecked, so callers must have tested it first, directly or through
// hasFile().
const StoreState& CodeLab::state() const { return store_->state(); }

void CodeLab::onSession(const FieldSet& f) {
  if (has(f, Field::CodeLabTab)) emit tabChanged();
  if (has(f, Field::Projects)) emit projectsChanged();
  if (has(f, Field::Projects) || has(f, Field::TreeExpanded) || has(f, Field::CurrentSource)) tree_.update(state());
  if (has(f, Field::CurrentSource) || has(f, Field::Target) || has(f, Field::TextOrigin) || has(f, Field::Language)) {
    // Must come before the signal: bindings on fileChanged read the cached line and would
    // otherwise get the previous file's figures.
    refreshFigures();
    emit fileChanged();
  }
}

void CodeLab::refreshFigures() {
  const std::u32string& target = state().target;
  // The target is UTF-32, so its size counts code points: an emoji of one code point counts as 1,
  // though it takes two units in a QString.
  const auto chars = qlonglong(target.size());
  fileFigures_ = QStringLiteral(" · %1 · %2 · %3 %4")
                     .arg(qstr(counted(lineCount(target), "line")), qstr(counted(wordCount(target), "word")),
                          QLocale().toString(chars), chars == 1 ? QStringLiteral("char") : QStringLiteral("chars"));
}

qmlenums::LabTab::Value CodeLab::tab() const {
  return store_ ? qmlenums::labTabOf(state().codeLabTab) : qmlenums::LabTab::Type;
}

QString CodeLab::corpus() const {
  if (!store_ || state().projects.empty()) return {};
  std::size_t files = 0;
  // Sums the projects' own lists, so a file that lies in two projects counts twice. Projects with
  // 100 and 40 files give "2 projects · 140 files".
  for (const ProjectEntry& p : state().projects) files += p.files.size();
  const std::size_t projects = state().projects.size();
  return qstr(counted(static_cast<long long>(projects), "project") + " · " + counted(static_cast<long long>(files), "file"));
}

bool CodeLab::hasProjects() const { return store_ && !state().projects.empty(); }

bool CodeLab::anyFiles() const {
  if (!store_) return false;
  for (const ProjectEntry& p : state().projects)
    if (!p.files.empty()) return true;
  return false;
}

bool CodeLab::hasFile() const { return store_ && state().currentSource.has_value(); }
QString CodeLab::fileName() const { return hasFile() ? qstr(state().currentSource->name) : QString(); }
QString CodeLab::fileRoot() const { return hasFile() ? qstr(state().currentSource->rootPath) : QString(); }
QString CodeLab::filePath() const { return store_ ? qstr(state().filePath) : QString(); }
QString CodeLab::language() const { return store_ ? qstr(state().language) : QString(); }

void CodeLab::setTab(qmlenums::LabTab::Value tab) {
  if (store_) store_->core().setCodeLabTab(qmlenums::labTabName(tab));
}

void CodeLab::addProject(const QUrl& folder) {
  // A URL that isn't a local file is ignored without a message.
  if (store_ && folder.isLocalFile()) store_->core().addProject(folder.toLocalFile().toStdString());
}

void CodeLab::removeProject(const QString& root) {
  if (store_) store_->core().removeProject(root.toStdString());
}

void CodeLab::toggle(const QString& treeKey) {
  if (store_) store_->core().toggleTreeNode(treeKey.toStdString());
}

void CodeLab::openFile(const QString& root, const QString& rel) {
  if (store_) store_->core().openSourceFile(root.toStdString(), rel.toStdString());
}

void CodeLab::revealOpenFile() {
  // hasFile() covers both the store and the optional source, which are dereferenced here.
  if (hasFile()) store_->core().expandSourcePath(state().currentSource->rootPath, state().currentSource->rel);
}

void CodeLab::shuffle() {
  if (store_) store_->core().shuffleSource();
}

}  // namespace quillow
