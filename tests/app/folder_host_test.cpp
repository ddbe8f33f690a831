// SPDX-License-Identifier: GPL-3.0-or-later
// The folder host: walks of one root coalesce (one running, one pending), and a file opens on a
// worker of its own, never behind walks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "folder_host.hpp"

using namespace quillow;

class FolderHostTest : public QObject {
  Q_OBJECT

 private:
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

 private slots:
  void requestsMadeWhileAWalkRunsShareOneLaterWalk() {
    QTemporaryDir root;
    for (int i = 0; i < 2000; ++i) writeFile(root.filePath(QString("d%1/f%2.txt").arg(i % 20).arg(i)), "a b\n");
    QObject receiver;
    FolderHost host;
    host.attach(nullptr, &receiver);
    std::vector<std::size_t> answered;
    for (int i = 0; i < 12; ++i)
      host.readTree(root.path().toStdString(), [&](std::optional<std::vector<ProjectFile>> files) {
        answered.push_back(files ? files->size() : 0);
      });
    // The first walk, and once it is done one more for the eleven asked while it ran.
    QCOMPARE(host.walksStarted(), 1);
    QTRY_COMPARE(answered.size(), std::size_t(12));
    for (std::size_t n : answered) QCOMPARE(n, std::size_t(2000));
    QCOMPARE(host.walksStarted(), 2);
    // Once idle, a request walks again.
    host.readTree(root.path().toStdString(), [&](auto) { answered.push_back(0); });
    QCOMPARE(host.walksStarted(), 3);
    QTRY_COMPARE(answered.size(), std::size_t(13));
  }

  void aFileOpensWithoutWaitingForWalks() {
    QTemporaryDir big, small;
    for (int i = 0; i < 8000; ++i) writeFile(big.filePath(QString("d%1/f%2.txt").arg(i % 40).arg(i)), "x\n");
    writeFile(small.filePath("a.txt"), "int a;\n");
    QObject receiver;
    FolderHost host;
    host.attach(nullptr, &receiver);
    QStringList order;
    for (int i = 0; i < 3; ++i)
      host.readTree(big.path().toStdString(), [&](auto) { order << "tree"; });
    host.readTree(small.path().toStdString(), [&](auto) { order << "small tree"; });
    host.readSourceFile(small.path().toStdString(), "a.txt",
                        [](const std::optional<std::u32string>& raw) { return raw ? *raw : U"none"; },
                        [&](std::u32string text) { order << QString::fromStdU32String(text); });
    QTRY_COMPARE(order.size(), 5);
    QCOMPARE(order.first(), QString("int a;\n"));
  }
};

QTEST_GUILESS_MAIN(FolderHostTest)
#include "folder_host_test.moc"
