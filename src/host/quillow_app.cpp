#include "quillow_app.hpp"

#include <QDir>
#include <QFontDatabase>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStandardPaths>

#include "heap_setup.hpp"
#include "instance_guard.hpp"
#include "preference_store.hpp"
#include "results_database.hpp"
#include "stored_preferences.hpp"
#include "core_services.hpp"
#include "facades/facade_set.hpp"
#include "facades/motion_facade.hpp"
#include "facades/settings_facade.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"
#include "input/key_input.hpp"
#include "items/typing_surface.hpp"
#include "sources/code_collection.hpp"
#include "sources/quote_collection.hpp"
#include "navigation/screens.hpp"
#include "view/typing_view.hpp"

// The views' module is linked in statically.
Q_IMPORT_QML_PLUGIN(QuillowPlugin)

namespace quillow {

QuillowApp::QuillowApp() = default;
QuillowApp::~QuillowApp() {
  engine_.reset();  // views go before the facades and the store they read
  if (warmUp_.joinable()) warmUp_.join();
  if (textsPreload_.joinable()) textsPreload_.join();
}

void QuillowApp::prepareProcess() {
  prepareHeap();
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

  // The font database (read once per process) is read on another core while the QML engine
  // starts.
  warmUp_ = std::thread([] { QFontDatabase::families(); });

  // The view's QML types load on the engine's own thread; meanwhile this thread opens the
  // storage, applies the stored preferences and prepares the fonts the first screen draws with.
  engine_ = std::make_unique<QQmlApplicationEngine>();
  engine_->addImportPath(QStringLiteral("qrc:/"));  // where the views' module keeps its qmldir
  const QUrl mainView(QStringLiteral("qrc:/Quillow/qml/frame/Main.qml"));
  QQmlComponent viewTypes(engine_.get(), mainView, QQmlComponent::Asynchronous);

  const std::filesystem::path dir = dataDirectory().toStdString();
  prefs_ = std::make_unique<storage::PreferenceStore>(dir);
  results_ = std::make_unique<storage::ResultsDatabase>(dir);
  style_ = std::make_unique<StyleFacade>(nullptr);
  motion_ = std::make_unique<MotionFacade>(nullptr);
  core_ = std::make_unique<CoreServices>(prefs_.get(), results_.get(), style_.get());
  store_ = std::make_unique<StoreFacade>(*core_, nullptr);
  settings_ = std::make_unique<SettingsFacade>(*core_, nullptr);
  attachFacades(*engine_, {store_.get(), settings_.get(), style_.get(), motion_.get()});

  // The stored preferences are read off this thread and applied here.
  QPointer<CoreServices> core = core_.get();
  prefs_->readAll(storage::kStartupKeys, [core](storage::PreferenceStore::Values values) {
    QMetaObject::invokeMethod(
        qApp, [core, values = std::move(values)] {
          if (core) core->store().hydrate(storage::storedPreferencesFrom(values));
        },
        Qt::QueuedConnection);
  });
  // The window is built once, in its stored theme and layout, from types that are ready.
  processEventsUntil([this] { return core_->state().hydrated; });
  // Meanwhile the typing screen's fonts load here one at a time: between two, this thread answers
  // the type loader, which waits on it while it sets up each imported module.
  const Settings& settings = core_->state().settings;
  const TextSizes sizes = textSizesFor(settings.mode, settings.fontSize, settings.codeFontSize);
  const QFont textFont = TypingSurface::textFont(style_->monoFont(), sizes.fontSize, sizes.kind);
  for (const QFont& font : style_->typingScreenFonts(settings.mode, textFont)) {
    if (!viewTypes.isLoading()) break;  // the rest load as the window is built
    StyleFacade::loadFont(font);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  processEventsUntil([&viewTypes] { return !viewTypes.isLoading(); });

  if (viewTypes.isError()) {
    failure_ = "the main view could not be loaded: " + viewTypes.errorString();
    return Start::Failed;
  }
  engine_->load(mainView);
  if (engine_->rootObjects().isEmpty()) {
    failure_ = "the main window could not be created";
    return Start::Failed;
  }
  window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
  if (!window_) {
    failure_ = "the main view is not a window";
    return Start::Failed;
  }
  new KeyInput(window_, core_->store());
  motion_->watchWindow(window_);

  // With a render thread (a GPU scene graph) frames are announced from that thread, and more
  // than one can be queued before this thread runs the first: the connection breaks as it fires.
  connect(
      window_, &QQuickWindow::frameSwapped, this,
      [this] { QMetaObject::invokeMethod(this, &QuillowApp::afterFirstFrame, Qt::QueuedConnection); },
      Qt::SingleShotConnection);
  return Start::Running;
}

void QuillowApp::afterFirstFrame() {
  // The built-in quotes and code and the code-sample document (only code tests need it) are read
  // on other cores, the desktop is asked about reduced motion, the results database is opened on
  // its thread, the other screens' views are compiled, and the heap's later growth takes ordinary
  // pages.
  textsPreload_ = std::thread([] {
    QuoteCollection::preload();
    CodeCollection::preload();
  });
  core_->loadCodeSamples();
  motion_->probeSystemMotion();
  results_->recentResults(1, [](std::vector<TestResult>) {});
  // The other screens' views are compiled now, mostly off this thread, so that the first visit to
  // each only has to build it.
  std::vector<std::string_view> views{screenViewOf("results")};
  for (const ScreenInfo& screen : screens())
    if (screen.id != ScreenId::Typing && !screen.view.empty()) views.push_back(screen.view);
  for (std::string_view view : views)
    new QQmlComponent(engine_.get(), StoreFacade::viewUrl(view), QQmlComponent::Asynchronous, engine_.get());
  settleHeap();
}

void QuillowApp::processEventsUntil(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void QuillowApp::activateWindow() {
  if (!window_) return;
  window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->requestActivate();
}

}  // namespace quillow
