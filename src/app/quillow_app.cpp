#include "quillow_app.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QPointer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include "instance_guard.hpp"
#include "preference_store.hpp"
#include "results_database.hpp"
#include "stored_preferences.hpp"
#include "key_input.hpp"
#include "sources/code_collection.hpp"
#include "sources/quote_collection.hpp"
#include "store_adapter.hpp"
#include "theme_adapter.hpp"

namespace quillow {

QuillowApp::QuillowApp() = default;
QuillowApp::~QuillowApp() {
  engine_.reset();  // views go before the store they read
  if (warmUp_.joinable()) warmUp_.join();
}

void QuillowApp::prepareProcess() {
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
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

  // The font database (read once per process) and the built-in quotes and code are prepared
  // on another core while the records open and the QML engine starts.
  warmUp_ = std::thread([] {
    QFontDatabase::families();
    QuoteCollection::preload();
    CodeCollection::preload();
  });

  const std::filesystem::path dir = dataDirectory().toStdString();
  prefs_ = std::make_unique<records::PreferenceStore>(dir);
  results_ = std::make_unique<records::ResultsDatabase>(dir);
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
  theme_ = std::make_unique<ThemeAdapter>(nullptr);  // picks fonts: after the engine, so the warm-up has run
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

  // The code-sample document is only needed for code tests: it loads once the first text is up.
  firstTextFrame_ = connect(window_, &QQuickWindow::frameSwapped, this, [this] {
    if (!store_->hydrated()) return;
    disconnect(firstTextFrame_);
    store_->loadCodeSamples();
  });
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
