// The folder host gathers the watchers' change reports: the first change of a burst starts one
// wait of 350 ms, the changes during it join it, and when it ends each changed project is read
// again once. The wait is a timer the test fires itself.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core_services.hpp"
#include "folder_host.hpp"

using namespace quillow;

namespace {

class ManualTimer final : public Timer {
 public:
  int starts = 0;
  double delayMs = 0;
  std::function<void()> due;
  void start(double delay, std::function<void()> fire) override {
    ++starts;
    delayMs = delay;
    due = std::move(fire);
  }
  void stop() override { due = {}; }
  void fire() { std::exchange(due, {})(); }
};

void write(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(text);
}

}  // namespace

class FolderHostTest : public QObject {
  Q_OBJECT

 private slots:
  void changesGatherIntoOneRefreshPerProject() {
    QTemporaryDir one, two;
    write(one.filePath("main.cpp"), "int main() {}\n");
    write(two.filePath("lib.rs"), "fn f() {}\n");
    auto owned = std::make_unique<ManualTimer>();
    ManualTimer& timer = *owned;
    FolderHost host(std::move(owned));
    CoreServices core(nullptr, nullptr, nullptr, &host);
    host.attach(&core.store(), &core);
    core.store().hydrate({});
    const auto files = [&core](std::size_t project) {
      const auto& projects = core.state().projects;
      return project < projects.size() ? projects[project].files.size() : std::size_t(0);
    };
    core.store().addProject(one.path().toStdString());
    core.store().addProject(two.path().toStdString());
    QTRY_COMPARE(files(0), std::size_t(1));
    QTRY_COMPARE(files(1), std::size_t(1));

    struct Burst {
      const char* what;
      std::function<void()> change;
      std::size_t filesOne, filesTwo;
    };
    const Burst bursts[] = {
        {"three files in one project", [&] {
           write(one.filePath("a.cpp"), "a\n");
           write(one.filePath("b.cpp"), "b\n");
           write(one.filePath("src/c.cpp"), "c\n");
         }, 4, 1},
        {"a file in each project", [&] {
           write(one.filePath("d.py"), "d\n");
           write(two.filePath("e.rs"), "e\n");
         }, 5, 2},
        {"a file removed", [&] { QVERIFY(QFile::remove(one.filePath("a.cpp"))); }, 4, 2},
    };
    int starts = timer.starts;
    for (const Burst& burst : bursts) {
      burst.change();
      QTRY_VERIFY2(timer.starts == starts + 1, burst.what);  // the first report starts the wait
      QCOMPARE(timer.delayMs, double(FolderHost::kCollectMs));
      // Until the wait ends nothing is read again, however many reports come in.
      const std::size_t before = files(0);
      QCoreApplication::processEvents();
      QCOMPARE(timer.starts, starts + 1);
      QCOMPARE(files(0), before);
      timer.fire();
      // Reports of the burst that come after the wait ended (a loaded machine delivers them late)
      // start a wait of their own: each is let end as it starts.
      const auto refreshed = [&] {
        if (timer.due) timer.fire();
        return files(0) == burst.filesOne && files(1) == burst.filesTwo;
      };
      QTRY_VERIFY2(refreshed(), burst.what);
      starts = timer.starts;
    }
  }
};

QTEST_MAIN(FolderHostTest)
#include "folder_host_test.moc"
