#include "quillow_app.hpp"

#include <QDir>
#include <QPointer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include "instance_guard.hpp"
#include "preference_store.hpp"
#include "results_database.hpp"
#include "stored_preferences.hpp"
#include "key_input.hpp"
#include "store_adapter.hpp"
#include "theme_adapter.hpp"

namespace quillow {

QuillowApp::QuillowApp() = default;
QuillowApp::~QuillowApp() {
  engine_.reset();  // views go before the store they read
}

void QuillowApp::setIdentity() {
  QGuiApplication::setApplicationName("quillow");
  QGuiApplication::setApplicationDisplayName("Quillow");
  QGuiApplication::setApplicationVersion("0.1.0");
  QGuiApplication::setOrganizationDomain("quillow.org");
  QGuiApplication::setDesktopFileName("org.quillow.Quillow");
}

QString QuillowApp::dataDirectory() {
  const QByteArray forced = qgetenv("QUILLOW_DATA_DIR");
  if (!forced.isEmpty()) return QString::fromLocal8Bit(forced);
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("org.quillow.Quillow");
}

QuillowApp::Start QuillowApp::start() {
  guard_ = std::make_unique<InstanceGuard>(InstanceGuard::defaultName());
  if (!guard_->claim()) return Start::HandedOver;
  connect(guard_.get(), &InstanceGuard::activationRequested, this, &QuillowApp::activateWindow);

  const std::filesystem::path dir = dataDirectory().toStdString();
  prefs_ = std::make_unique<records::PreferenceStore>(dir);
  results_ = std::make_unique<records::ResultsDatabase>(dir);
  theme_ = std::make_unique<ThemeAdapter>(nullptr);
  store_ = std::make_unique<StoreAdapter>(prefs_.get(), results_.get(), nullptr);

  // The stored preferences are read off the UI thread; the frame draws once they are applied.
  QPointer<StoreAdapter> store = store_.get();
  prefs_->readAll(records::kStartupKeys, [store](records::PreferenceStore::Values values) {
    QMetaObject::invokeMethod(
        qApp, [store, values = std::move(values)] {
          if (store) store->hydrate(records::storedPreferencesFrom(values));
        },
        Qt::QueuedConnection);
  });

  engine_ = std::make_unique<QQmlApplicationEngine>();
  engine_->load(QUrl(QStringLiteral("qrc:/Quillow/qml/Main.qml")));
  if (engine_->rootObjects().isEmpty()) {
    failure_ = "the main window could not be created";
    return Start::Failed;
  }
  window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
  if (!window_) {
    failure_ = "the main view is not a window";
    return Start::Failed;
  }
  new KeyInput(window_, store_.get());
  return Start::Running;
}

void QuillowApp::activateWindow() {
  if (!window_) return;
  window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->requestActivate();
}

}  // namespace quillow
