// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code lab's data: the tab, the projects with their browsable tree, the open file's bar and
// figures, and the lab's actions (folders added and removed, files opened, the session paused).
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include "models/project_tree_model.hpp"
#include "viewmodels/lab_tab.hpp"
#include "store/app_store.hpp"

namespace quillow {

class StoreFacade;

class CodeLab : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  QML_ELEMENT
  Q_PROPERTY(quillow::qmlenums::LabTab::Value tab READ tab NOTIFY tabChanged)
  // "2 projects · 140 files", or "" without projects
  Q_PROPERTY(QString corpus READ corpus NOTIFY projectsChanged)
  Q_PROPERTY(bool hasProjects READ hasProjects NOTIFY projectsChanged)
  // Whether any project has a file (the shuffle button)
  Q_PROPERTY(bool anyFiles READ anyFiles NOTIFY projectsChanged)
  Q_PROPERTY(quillow::ProjectTreeModel* tree READ tree CONSTANT)
  Q_PROPERTY(bool hasFile READ hasFile NOTIFY fileChanged)
  Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
  Q_PROPERTY(QString fileRoot READ fileRoot NOTIFY fileChanged)
  Q_PROPERTY(QString filePath READ filePath NOTIFY fileChanged)
  Q_PROPERTY(QString language READ language NOTIFY fileChanged)
  // The metrics head line after the file name: " · 12 lines · 80 words · 1,234 chars" ("1 line")
  Q_PROPERTY(QString fileFigures READ fileFigures NOTIFY fileChanged)

 public:
  explicit CodeLab(QObject* parent = nullptr);
  void classBegin() override;
  void componentComplete() override;

  qmlenums::LabTab::Value tab() const;
  QString corpus() const;
  bool hasProjects() const;
  bool anyFiles() const;
  ProjectTreeModel* tree() { return &tree_; }
  bool hasFile() const;
  QString fileName() const;
  QString fileRoot() const;
  QString filePath() const;
  QString language() const;
  QString fileFigures() const { return fileFigures_; }

  Q_INVOKABLE void setTab(quillow::qmlenums::LabTab::Value tab);
  // A folder from the folder picker.
  Q_INVOKABLE void addProject(const QUrl& folder);
  Q_INVOKABLE void removeProject(const QString& root);
  Q_INVOKABLE void toggle(const QString& treeKey);
  Q_INVOKABLE void openFile(const QString& root, const QString& rel);
  // The open file's folders expanded, so it shows in the tree.
  Q_INVOKABLE void revealOpenFile();
  Q_INVOKABLE void shuffle();

 signals:
  void tabChanged();
  void projectsChanged();
  void fileChanged();

 private:
  const StoreState& state() const;
  void onSession(const FieldSet& fields);
  void refreshFigures();

  StoreFacade* store_ = nullptr;
  ProjectTreeModel tree_;
  QString fileFigures_;
};

}  // namespace quillow
