// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab on real folders: opening and cleaning a file of the 2,000,000-byte limit up to the
// first frame that shows it, and keystroke-to-frame times while a 25,000-file folder is listed
// (the walk runs off the window's thread); under a write storm in a watched copy of /usr/include
// (QUILLOW_BENCH_TREE), how long a file of another project takes to open and how soon the CPU is
// idle after the last write. Software rendering, one window thread.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "bench_window.hpp"
#include "screen_bench.hpp"
#include "models/project_tree_model.hpp"

using namespace quillow;
using quillow::bench::percentile;
using quillow::bench::waitForFrame;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
}

// Runs the window's events until `done` holds.
template <typename Done>
void waitUntil(Done done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// One write every 100 ms for 15 s into build/ of a watched 10,000-file project (what a build does);
// meanwhile a small file of another project is opened once a second.
void writeStorm(AppStore& store, const QString& smallRoot, const QString& scratch) {
  const auto& s = store.state();
  const char* tree = std::getenv("QUILLOW_BENCH_TREE");
  const QString source = tree ? QString(tree) : QString("/usr/include");
  const QString copy = scratch + "/storm";
  if (std::system(("cp -r " + source + " " + copy).toLocal8Bit().constData()) != 0) return;
  QDir().mkpath(copy + "/build");
  store.addProject(copy.toStdString());
  waitUntil([&] { return s.projects.size() == 3; });
  std::printf("write storm: %zu files in the watched copy of %s\n", s.projects[2].files.size(),
              source.toLocal8Bit().constData());
  std::atomic<bool> writing{true};
  std::thread writer([&] {
    for (int i = 0; i < 150; ++i) {
      writeFile(copy + "/build/out" + QString::number(i % 7) + ".o", QByteArray(4096, char('a' + i % 26)));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    writing = false;
  });
  std::vector<double> opens;
  QElapsedTimer sinceOpen;
  sinceOpen.start();
  for (int round = 0; writing; ++round) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (sinceOpen.elapsed() < 1000) continue;
    const std::string rel = round % 2 ? "a.txt" : "b.txt";
    QElapsedTimer timer;
    timer.start();
    store.openSourceFile(smallRoot.toStdString(), rel);
    waitUntil([&] { return s.filePath == rel; });
    opens.push_back(timer.nsecsElapsed() / 1e6);
    sinceOpen.start();
  }
  writer.join();
  // CPU use in 100 ms windows after the last write, until one shows less than 5 % of a core.
  QElapsedTimer sinceLast;
  sinceLast.start();
  double idleAfter = -1;
  while (sinceLast.elapsed() < 10000 && idleAfter < 0) {
    const double cpu = processCpuMs();
    const qint64 start = sinceLast.elapsed();
    QEventLoop loop;  // sleeps between events, so the bench itself adds no CPU time
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    if (processCpuMs() - cpu < 5) idleAfter = double(start);
  }
  std::printf("write storm (a write every 100 ms for 15 s): a file of another project opens in median %.1f ms, max "
              "%.1f ms over %zu (target <= 300 ms); CPU idle %.0f ms after the last write (target <= 1000 ms)\n",
              percentile(opens, 0.5), percentile(opens, 1.0), opens.size(), idleAfter);
}

// The window thread's longest stall while the resume saver runs 1,200 ms after the last key of a
// 2 MB session, against what turning that session into JSON costs (what the window used to pay).
void resumeSave(AppStore& store, const StoreState& s) {
  (void)store;
  QElapsedTimer gap;
  gap.start();
  double longest = 0;
  QTimer ticks;
  ticks.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticks, &QTimer::timeout, [&] {
    longest = std::max(longest, gap.nsecsElapsed() / 1e6);
    gap.restart();
  });
  ticks.start(2);
  QEventLoop loop;
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  ticks.stop();
  QElapsedTimer json;
  json.start();
  const auto write = resumeWrite(s, 0);
  const double copyMs = json.nsecsElapsed() / 1e6;
  const std::size_t bytes = write ? resumeRecordToJson(write->second).dump().size() : 0;
  std::printf("resume save of a %zu-character session (%zu bytes of JSON): window's thread longest stall %.1f ms "
              "over the 2 s after the last key (target <= 16 ms); the copy it takes %.1f ms, the JSON made on the "
              "writer's thread %.1f ms\n",
              s.target.size(), bytes, longest, copyMs, json.nsecsElapsed() / 1e6 - copyMs);
}

}  // namespace

int main(int argc, char* argv[]) {
  bench::prepareProcess();
  QGuiApplication app(argc, argv);
  QTemporaryDir data;
  QTemporaryDir projects;
  const auto quillow = bench::startApp(data, "quillow-code-lab-bench");
  if (!quillow) return 1;
  AppStore& store = quillow->core().store();
  QQuickWindow* window = quillow->window();
  const auto& s = store.state();

  // A C++ file of exactly 2,000,000 bytes, and a folder of 25,000 small files.
  QByteArray big = "/*\n * Copyright notice that cleaning removes.\n */\n";
  for (int i = 0; big.size() < 2'000'000; ++i)
    big += "static int value" + QByteArray::number(i) + "(int x) {\n\treturn x * " + QByteArray::number(i % 97) +
           " + 1;  // step\n}\n\n";
  big.truncate(2'000'000);
  writeFile(projects.filePath("small/big.cpp"), big);
  writeFile(projects.filePath("small/a.txt"), "int a = 1;\n");
  writeFile(projects.filePath("small/b.txt"), "int b = 2;\n");
  for (int d = 0; d < 25; ++d)
    for (int f = 0; f < 1000; ++f)
      writeFile(projects.filePath(QString("many/d%1/f%2.txt").arg(d).arg(f)), "some words here\n");

  // The screen itself, from the typing screen, before any project exists.
  if (!bench::openTwice(*quillow, ScreenId::CodeLab, "codeLabView", "the type tab", 50,
                        [](QQuickItem* root) { return bench::findItem(root, "codeNoFile"); }))
    return 1;

  store.enterCodeLab();
  store.addProject(projects.filePath("small").toStdString());
  waitUntil([&] { return s.projects.size() == 1; });
  waitForFrame(window);

  // Opening the large file: read, decoded and cleaned off the window's thread's way, installed,
  // laid out and drawn.
  std::vector<double> opens, installed;
  for (int round = 0; round < 5; ++round) {
    store.exitToTyping();
    store.enterCodeLab();
    waitForFrame(window);
    QElapsedTimer timer;
    timer.start();
    store.openSourceFile(projects.filePath("small").toStdString(), "big.cpp");
    waitUntil([&] { return s.filePath == "big.cpp"; });
    installed.push_back(timer.nsecsElapsed() / 1e6);
    waitForFrame(window);
    opens.push_back(timer.nsecsElapsed() / 1e6);
    store.openSourceFile(projects.filePath("small").toStdString(), "missing.cpp");
    waitUntil([&] { return s.filePath == "missing.cpp"; });
  }
  std::printf("each open: text installed after / first frame after (ms):");
  for (std::size_t i = 0; i < opens.size(); ++i) std::printf(" %.0f/%.0f", installed[i], opens[i]);
  std::printf("\n");
  std::printf("open and clean a 2,000,000-byte file -> first frame: median %.1f ms, max %.1f ms over %zu "
              "(target <= 150 ms); %zu characters to type\n",
              percentile(opens, 0.5), percentile(opens, 1.0), opens.size(), s.target.size());

  // Typing while the 25,000-file folder is listed.
  store.openSourceFile(projects.filePath("small").toStdString(), "big.cpp");
  waitUntil([&] { return s.filePath == "big.cpp"; });
  waitForFrame(window);
  QElapsedTimer walk;
  walk.start();
  store.addProject(projects.filePath("many").toStdString());
  std::vector<double> keys;
  QElapsedTimer after;  // typing goes on a while after the list arrived
  while (s.projects.size() < 2 || !after.isValid() || after.elapsed() < 400) {
    if (s.projects.size() == 2 && !after.isValid()) after.start();
    const char32_t next = s.target[s.typedLength];
    QKeyEvent press(QEvent::KeyPress, next == U'\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier,
                    next == U'\n' ? QString("\r") : QString::fromUcs4(&next, 1));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(window, &press);
    waitForFrame(window);
    keys.push_back(timer.nsecsElapsed() / 1e6);
    if (keys.back() > 16) std::printf("slow key %zu: %.1f ms, projects %zu\n", keys.size(), keys.back(), s.projects.size());
  }
  std::printf("listing 25,000 files (with typing until 400 ms after) took %.0f ms (%zu listed); keystroke -> frame meanwhile: %zu keys, p50 %.1f ms, "
              "p99 %.1f ms, max %.1f ms (target: frames <= 16 ms)\n",
              double(walk.elapsed()), s.projects[1].files.size(), keys.size(), percentile(keys, 0.5),
              percentile(keys, 0.99), percentile(keys, 1.0));
  resumeSave(store, s);
  {
    ProjectTreeModel tree;
    QElapsedTimer t;
    t.start();
    tree.update(s);
    const double onThread = t.nsecsElapsed() / 1e6;
    waitUntil([&] { return tree.settled(); });
    std::printf("project tree of %zu files: %.1f ms on the window's thread, ready after %.1f ms\n",
                s.projects[1].files.size(), onThread, t.nsecsElapsed() / 1e6);
  }
  writeStorm(store, projects.filePath("small"), projects.path());
  return 0;
}
