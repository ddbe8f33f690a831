// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the whole-program benchmarks: the real window with Qt Quick's software
// renderer, its own data folder, and waiting for displayed frames.
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "quillow_app.hpp"
#include "core_services.hpp"

namespace quillow::bench {

// Before the QGuiApplication: Qt Quick's software renderer and the program's own process settings.
inline void prepareProcess() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  QuillowApp::prepareProcess();
}

// Starts Quillow on a fresh data folder and lets the window settle, as it has by the time a
// person types: what is built after the first frame (the ambient glow, the built-in texts) is in.
// Call after prepareProcess and creating the QGuiApplication.
inline std::unique_ptr<QuillowApp> startApp(const QTemporaryDir& data, const char* instanceName) {
  qputenv("QUILLOW_DATA_DIR", data.path().toLocal8Bit());
  qputenv("QUILLOW_STATE_DIR", (data.path() + "/state").toLocal8Bit());
  qputenv("QUILLOW_INSTANCE_NAME", instanceName);
  QuillowApp::setIdentity();
  auto app = std::make_unique<QuillowApp>();
  if (app->start() != QuillowApp::Start::Running) return nullptr;
  QEventLoop settling;
  QTimer::singleShot(500, &settling, &QEventLoop::quit);
  settling.exec();
  return app;
}

inline bool waitForFrame(QQuickWindow* window, int timeoutMs = 2000) {
  QEventLoop loop;
  QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
  return loop.exec() == 0;
}

// Searches the visual tree, which also holds the items that repeaters and loaders create.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
  if (root->objectName() == name) return root;
  for (QQuickItem* child : root->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

// The length of the longest Bible chapter: the longest text a person types in one test.
inline constexpr int kLongTextLength = 13'318;

// `block` repeated and cut to `length` characters.
inline QString repeatedTo(const QString& block, int length) {
  QString text;
  while (text.size() < length) text += block;
  return text.left(length);
}

inline QString longProse() {
  return repeatedTo("the quick brown fox jumps over a lazy dog while seven wizards box jolly quiz ", kLongTextLength);
}

// The process's resident memory in MB (VmRSS).
inline double residentMb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1) break;
  std::fclose(status);
  return kb / 1024.0;
}

// CPU time this thread has used, in ms.
inline double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

inline double percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(q * double(v.size())))];
}

}  // namespace quillow::bench
