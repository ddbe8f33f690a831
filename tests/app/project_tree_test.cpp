// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab's project tree model: trees built off the calling thread, many rows installed a
// slice at a time, and the rows in the end exactly those of the expanded tree.
#include <QSignalSpy>
#include <QtTest>

#include "models/project_tree_model.hpp"

using namespace quillow;

class ProjectTreeTest : public QObject {
  Q_OBJECT

 private:
  // One project of `count` files in the folder "src", project and folder expanded.
  static StoreState bigProject(int count) {
    StoreState s;
    ProjectEntry p{"/p", "p", {}};
    for (int i = 0; i < count; ++i) {
      ProjectFile f;
      f.rel = "src/f" + std::to_string(100000 + i) + ".txt";
      f.name = f.rel.substr(4);
      f.ext = "txt";
      f.lines = i;
      p.files.push_back(f);
    }
    s.projects.push_back(p);
    s.treeExpanded[projectTreeKey("/p")] = true;
    s.treeExpanded[folderTreeKey("/p", "src")] = true;
    return s;
  }

 private slots:
  void aBigListingArrivesInSlicesAfterTheCallReturns() {
    const StoreState s = bigProject(3000);
    ProjectTreeModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.update(s);
    // The call returned with no more than the head row: the tree is built elsewhere.
    QCOMPARE(model.rowCount(), 1);
    QTRY_VERIFY(model.settled());
    QCOMPARE(model.rowCount(), 1 + 1 + 3000);
    QCOMPARE(model.rows()[1].name, QString("src"));
    QCOMPARE(model.rows()[2].name, QString("f100000.txt"));
    QCOMPARE(model.rows().back().name, QString("f102999.txt"));
    QVERIFY(model.rows().back().last);
    QVERIFY(inserted.count() >= 3000 / ProjectTreeModel::kRowsPerSlice);
    for (const QList<QVariant>& call : inserted)
      QVERIFY(call[2].toInt() - call[1].toInt() + 1 <= ProjectTreeModel::kRowsPerSlice);
  }

  void expansionAndNewerListingsWinOverOlderOnes() {
    StoreState s = bigProject(1200);
    ProjectTreeModel model;
    model.update(s);
    // A newer listing before the first tree is ready: only the newer one shows.
    StoreState newer = bigProject(10);
    model.update(newer);
    QTRY_VERIFY(model.settled());
    QCOMPARE(model.rowCount(), 1 + 1 + 10);
    // Folding the folder removes its rows at once.
    newer.treeExpanded[folderTreeKey("/p", "src")] = false;
    model.update(newer);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.rows()[1].expanded);
    QVERIFY(model.settled());
  }
};

QTEST_GUILESS_MAIN(ProjectTreeTest)
#include "project_tree_test.moc"
