// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root: identity, instance guard, storage, the core, the facades QML sees, and
// the window.
#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "window/window_placement.hpp"

class QQuickWindow;

namespace quillow {

class FolderHost;
namespace storage {
class PreferenceStore;
class ResultsDatabase;
}  // namespace storage

class CoreServices;
class InstanceGuard;
class MotionFacade;
class SettingsFacade;
class StoreFacade;
class StyleFacade;

class QuillowApp : public QObject {
  Q_OBJECT
 public:
  // Keeps its preferences and results in `dataDir`; empty for defaultDataDirectory().
  explicit QuillowApp(QString dataDir = {});
  ~QuillowApp() override;

  // What main() does: reads the command line and, unless it asks only for help or the version (or
  // cannot be used), runs the program until its window closes. `started` runs once the window is
  // built; the start-up benchmark's probe reports its first frame from there.
  static int run(int argc, char* argv[], const std::function<void(QuillowApp&)>& started = {});

  // Sets the application's names; call right after the QGuiApplication exists.
  static void setIdentity();
  // Process settings that must precede the QGuiApplication (and any thread): the heap set up for
  // a quick start (see prepareHeap); a requested frame is drawn on the next turn of the event loop
  // instead of after Qt's default 5 ms wait, so a keystroke reaches the screen that much sooner.
  // An explicit QT_QPA_UPDATE_IDLE_TIME is kept.
  static void prepareProcess();
  enum class Start { Running, HandedOver, Failed };
  Start start();
  QString failure() const { return failure_; }

  QQuickWindow* window() const { return window_; }
  CoreServices& core() const { return *core_; }
  StoreFacade* store() const { return store_.get(); }
  StyleFacade* style() const { return style_.get(); }
  // Restores, shows and focuses the window.
  void activateWindow();

 private:
  // What waits for the window to be up: runs once, after the first frame.
  void afterFirstFrame();
  // Runs this thread's events (no user input) until `done` holds.
  static void processEventsUntil(const std::function<bool()>& done);
  // The window's initial size, position and state: the kept placement fitted to today's screens.
  QVariantMap openingProperties();
  // Once the window is up: its moves, resizes and state changes are kept once it has settled.
  void followPlacement();
  // Stores the window's placement when it differs from the one kept.
  void keepPlacement();

  QString dataDir_;

  std::thread warmUp_;        // the font database, read while the window is built
  std::thread textsPreload_;  // built-in quotes and code, parsed once the window is up
  std::unique_ptr<InstanceGuard> guard_;
  // Storage outlives the store that writes to it.
  std::unique_ptr<storage::PreferenceStore> prefs_;
  std::unique_ptr<storage::ResultsDatabase> results_;
  std::unique_ptr<StyleFacade> style_;
  std::unique_ptr<MotionFacade> motion_;
  std::unique_ptr<FolderHost> folders_;
  std::unique_ptr<CoreServices> core_;
  std::unique_ptr<StoreFacade> store_;
  std::unique_ptr<SettingsFacade> settings_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
  QString failure_;
  std::optional<WindowPlacement> storedPlacement_;  // read with the start-up preferences
  WindowPlacement placement_;                       // as last stored, or as the window opened
  QTimer placementSettle_;
};

}  // namespace quillow
