#pragma once
// The composition root: identity, instance guard, storage, the core, the facades QML sees, and
// the window.
#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

class QQuickWindow;

namespace quillow {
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
  QuillowApp();
  ~QuillowApp() override;

  // Sets the application's names; call right after the QGuiApplication exists.
  static void setIdentity();
  // Process settings that must precede the QGuiApplication (and any thread): the heap set up for
  // a quick start (see prepareHeap); a requested frame is drawn on the next turn of the event loop
  // instead of after Qt's default 5 ms wait, so a keystroke reaches the screen that much sooner.
  // An explicit QT_QPA_UPDATE_IDLE_TIME is kept.
  static void prepareProcess();
  // The per-user data folder: QUILLOW_DATA_DIR when set.
  static QString dataDirectory();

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

  std::thread warmUp_;        // the font database, read while the window is built
  std::thread textsPreload_;  // built-in quotes and code, parsed once the window is up
  std::unique_ptr<InstanceGuard> guard_;
  // Storage outlives the store that writes to it.
  std::unique_ptr<storage::PreferenceStore> prefs_;
  std::unique_ptr<storage::ResultsDatabase> results_;
  std::unique_ptr<StyleFacade> style_;
  std::unique_ptr<MotionFacade> motion_;
  std::unique_ptr<CoreServices> core_;
  std::unique_ptr<StoreFacade> store_;
  std::unique_ptr<SettingsFacade> settings_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
  QString failure_;
};

}  // namespace quillow
