// SPDX-License-Identifier: GPL-3.0-or-later
// The folder host: walks of one root coalesce (one running, one pending), change reports are
// gathered into one refresh per project, and a file opens on a worker of its own, never behind
// walks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core_services.hpp"
#include "folder_host.hpp"

using namespace quillow;

namespace {

// A one-shot timer that runs its call only when the test fires it.
class HandTimer final : public Timer {
 public:
  void start(double delayMs, std::function<void()> fire) override {
    ++starts;
    delay = delayMs;
    fire_ = std::move(fire);
  }
  void stop() override { fire_ = nullptr; }
  bool pending() const { return bool(fire_); }
  void fire() { std::exchange(fire_, nullptr)(); }
  double delay = 0;
  int starts = 0;

 private:
  std::function<void()> fire_;
};

std::size_t filesOf(const AppStore& store, const std::string& root) {
  for (const ProjectEntry& p : store.state().projects)
    if (p.rootPath == root) return p.files.size();
  return 0;
}

}  // namespace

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

  // Reports wait for the gathering timer, then refresh each reported project once; a refresh asked
  // while its project's walk runs waits for one later walk, shared by every request made meanwhile.
  void changeReportsGatherIntoOneRefreshPerProject() {
    QTemporaryDir a, b;
    writeFile(a.filePath("one.txt"), "a b\n");
    writeFile(b.filePath("one.txt"), "a b\n");
    const std::string rootA = a.path().toStdString(), rootB = b.path().toStdString();
    HandTimer timer;
    FolderHost host(&timer);
    CoreServices core(nullptr, nullptr, nullptr, &host);
    core.store().hydrate({});
    host.attach(&core.store(), &core);
    core.store().addProject(rootA);
    core.store().addProject(rootB);
    QTRY_COMPARE(core.state().projects.size(), std::size_t(2));
    QCOMPARE(host.walksStarted(), 2);

    // Only `a` changes on disk, so the watchers can report nothing but `a` on their own.
    writeFile(a.filePath("two.txt"), "c d\n");
    for (int i = 0; i < 3; ++i) host.reportChange(rootA);
    host.reportChange("/no/such/project");
    QVERIFY(timer.pending());
    QCOMPARE(timer.delay, double(FolderHost::kCollectMs));
    QCOMPARE(timer.starts, 1);  // later reports do not put the refresh off
    QCOMPARE(host.walksStarted(), 2);  // nothing walks before the gathering ends
    timer.fire();
    QCOMPARE(host.walksStarted(), 3);  // `a` once; a folder that is no project not at all

    // No answer is taken before the event loop runs, so `a`'s walk is still running here.
    host.reportChange(rootA);
    QVERIFY(timer.pending());  // a report after a refresh gathers anew
    timer.fire();
    QCOMPARE(host.walksStarted(), 3);  // waits behind the running walk
    host.reportChange(rootA);
    host.reportChange(rootB);
    timer.fire();
    QCOMPARE(host.walksStarted(), 4);  // `a` shares the waiting walk; `b` walks at once
    int sharedAnswers = 0;
    host.readTree(rootA, [&](auto files) { sharedAnswers += files && files->size() == 2; });
    QCOMPARE(host.walksStarted(), 4);

    QTRY_COMPARE(sharedAnswers, 1);
    QCOMPARE(filesOf(core.store(), rootA), std::size_t(2));
    QCOMPARE(filesOf(core.store(), rootB), std::size_t(1));
    QCOMPARE(host.walksStarted(), 5);  // the running walk of `a`, then the one that waited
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
