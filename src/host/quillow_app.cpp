// SPDX-License-Identifier: GPL-3.0-or-later
#include "quillow_app.hpp"

#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlExtensionPlugin>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <cstdio>

#include "command_line.hpp"
#include "data_folder.hpp"
#include "start_refusal.hpp"
#include "transfer_command.hpp"
#include "heap_setup.hpp"
#include "instance_guard.hpp"
#include "preference_store.hpp"
#include "results_database.hpp"
#include "stored_preferences.hpp"
#include "core_services.hpp"
#include "folder_host.hpp"
#include "keyboard_host.hpp"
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
#include "quillow_identity.hpp"
#include "startup_trace.hpp"
#include "view/typing_view.hpp"

// The views' module is linked in statically.
Q_IMPORT_QML_PLUGIN(QuillowPlugin)

namespace quillow {

namespace {

// How long the window must keep still before its placement is stored: a maximise or a drag
// arrives as several changes, in an order that depends on the window manager.
constexpr int kPlacementSettleMs = 500;
// How long the window is left to finish its entrances before --screenshot takes its picture.
constexpr int kScreenshotDelayMs = 1000;

// Marks the steps of the window's first frame: polish and sync, render, swap.
void traceFirstFrame(QQuickWindow* window) {
  const auto once = [window](auto signal, const char* what) {
    QObject::connect(window, signal, window, [what] { startup_trace::mark(what); },
                     static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  };
  once(&QQuickWindow::beforeSynchronizing, "first frame: polished, sync begins");
  once(&QQuickWindow::afterSynchronizing, "first frame: scene graph synchronised");
  once(&QQuickWindow::beforeRendering, "first frame: rendering begins");
  once(&QQuickWindow::afterRendering, "first frame: rendered");
  once(&QQuickWindow::frameSwapped, "first frame: swapped");
}

WindowRect rectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

WindowState stateOf(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return WindowState::Minimised;
  if (states & Qt::WindowFullScreen) return WindowState::FullScreen;
  if (states & Qt::WindowMaximized) return WindowState::Maximised;
  return WindowState::Normal;
}

// The screens' areas free of panels, the primary first.
std::vector<WindowRect> screenAreas() {
  std::vector<WindowRect> areas;
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) areas.push_back(rectOf(primary->availableGeometry()));
  for (QScreen* screen : QGuiApplication::screens())
    if (screen != primary) areas.push_back(rectOf(screen->availableGeometry()));
  return areas;
}

// Saves a picture of the window once its entrances are over, then quits: 0 when it was saved.
void saveScreenshotAndQuit(QQuickWindow* window, const QString& file) {
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [window, file] {
        QMetaObject::invokeMethod(
            window,
            [window, file] {
              QTimer::singleShot(kScreenshotDelayMs, window, [window, file] {
                const QImage image = window->grabWindow();
                const bool saved = !image.isNull() && image.save(file);
                if (!saved) std::fprintf(stderr, "%s: could not save a picture in %s\n", kExecutableName, qPrintable(file));
                QCoreApplication::exit(saved ? 0 : 1);
              });
            },
            Qt::QueuedConnection);
      },
      Qt::SingleShotConnection);
}

}  // namespace

QuillowApp::QuillowApp(QString dataDir) : dataDir_(dataDir.isEmpty() ? defaultDataDirectory() : std::move(dataDir)) {
  placementSettle_.setSingleShot(true);
  placementSettle_.setInterval(kPlacementSettleMs);
  connect(&placementSettle_, &QTimer::timeout, this, &QuillowApp::keepPlacement);
}

QuillowApp::~QuillowApp() {
  if (placementSettle_.isActive()) keepPlacement();  // a change still settling is kept as it stands
  engine_.reset();  // views go before the facades and the store they read
  if (warmUp_.joinable()) warmUp_.join();
  if (textsPreload_.joinable()) textsPreload_.join();
}

void QuillowApp::prepareProcess() {
  prepareHeap();
  if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME")) qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

void QuillowApp::setIdentity() {
  // The application name is the window's class on X11, which the desktop entry's StartupWMClass
  // names; on Wayland the desktop file name is the window's application id.
  QGuiApplication::setApplicationName(kExecutableName);
  QGuiApplication::setApplicationDisplayName("Quillow");
  QGuiApplication::setApplicationVersion(kVersion);
  QGuiApplication::setOrganizationDomain("quillow.org");
  QGuiApplication::setDesktopFileName(kAppId);
}

int QuillowApp::run(int argc, char* argv[], const std::function<void(QuillowApp&)>& started) {
  startup_trace::mark("main");
  prepareProcess();
  // Read before the QGuiApplication exists: help and the version need no display.
  CommandLine options;
  if (argc > 1) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    options = readCommandLine(arguments);
  }
  if (options.exitCode) {
    std::fputs(qPrintable(options.message), *options.exitCode == 0 ? stdout : stderr);
    return *options.exitCode;
  }

  if (options.dataDir.isEmpty()) options.dataDir = defaultDataDirectory();
  if (wantsTransfer(options)) {  // no window, so no display needed
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(kExecutableName);
    QCoreApplication::setApplicationVersion(kVersion);
    return runTransferCommand(options);
  }

  if (const QString problem = dataFolderProblem(options.dataDir); !problem.isEmpty()) {
    std::fprintf(stderr, "%s: %s\n", kExecutableName, qPrintable(problem));
    if (options.launched) {  // no terminal to read it in
      QGuiApplication app(argc, argv);
      setIdentity();
      showStartRefusal(QStringLiteral("Quillow cannot start: %1.").arg(problem));
    }
    return 1;
  }
  QGuiApplication app(argc, argv);
  setIdentity();
  startup_trace::mark("application object (platform plugin)");
  QuillowApp quillow(options.dataDir);
  switch (quillow.start()) {
    case Start::HandedOver:
      std::fprintf(stderr, "%s: already running on the data folder %s; its window was brought to the front\n",
                   kExecutableName, qPrintable(options.dataDir));
      return 0;
    case Start::Failed:
      std::fprintf(stderr, "%s: running the application failed: %s\n", kExecutableName, qPrintable(quillow.failure()));
      return 1;
    case Start::Running:
      break;
  }
  if (!options.screenshot.isEmpty()) saveScreenshotAndQuit(quillow.window(), options.screenshot);
  if (started) started(quillow);
  return app.exec();
}

QuillowApp::Start QuillowApp::start() {
  guard_ = std::make_unique<InstanceGuard>(InstanceGuard::nameFor(dataDir_));
  if (!guard_->claim()) return Start::HandedOver;
  connect(guard_.get(), &InstanceGuard::activationRequested, this, &QuillowApp::activateWindow);
  guard_->setHandler([this](const QByteArray& request, std::function<void(const QByteArray&)> reply) {
    if (!core_ || !answerTransfer(*core_, request, this, reply)) reply("1\tthe request was not understood");
  });
  startup_trace::mark("single instance claimed");

  // The font database (read once per process) is read on another core while the QML engine
  // starts.
  warmUp_ = std::thread([] { QFontDatabase::families(); });

  // The view's QML types load on the engine's own thread; meanwhile this thread opens the
  // storage, applies the stored preferences and prepares the fonts the first screen draws with.
  engine_ = std::make_unique<QQmlApplicationEngine>();
  engine_->addImportPath(QStringLiteral("qrc:/"));  // where the views' module keeps its qmldir
  const QUrl mainView(QStringLiteral("qrc:/Quillow/qml/frame/Main.qml"));
  QQmlComponent viewTypes(engine_.get(), mainView, QQmlComponent::Asynchronous);
  startup_trace::mark("QML engine created, the main view's types requested");

  const std::filesystem::path dir = dataDir_.toStdString();
  prefs_ = std::make_unique<storage::PreferenceStore>(dir);
  startup_trace::mark("preferences store opened");
  results_ = std::make_unique<storage::ResultsDatabase>(dir);
  startup_trace::mark("results database opened (its thread)");
  style_ = std::make_unique<StyleFacade>(nullptr);
  motion_ = std::make_unique<MotionFacade>(nullptr);
  folders_ = std::make_unique<FolderHost>();
  core_ = std::make_unique<CoreServices>(prefs_.get(), results_.get(), style_.get(), folders_.get());
  folders_->attach(&core_->store(), core_.get());
  store_ = std::make_unique<StoreFacade>(*core_, nullptr);
  settings_ = std::make_unique<SettingsFacade>(*core_, nullptr);
  startup_trace::mark("core (word list, store) created");
  attachFacades(*engine_, {store_.get(), settings_.get(), style_.get(), motion_.get()});
  startup_trace::mark("facades created and handed to the engine");

  // The stored preferences are read off this thread and applied here.
  QPointer<QuillowApp> self = this;
  prefs_->readAll(storage::kStartupKeys, [self](storage::PreferenceStore::Values values) {
    startup_trace::mark("preferences read (storage thread)");
    QMetaObject::invokeMethod(
        qApp, [self, values = std::move(values)] {
          if (!self) return;
          self->storedPlacement_ = storage::windowPlacementFrom(values);
          StoredPreferences stored = storage::storedPreferencesFrom(values);
          stored.firstLanguage =
              languageOfLocale(QLocale::system().name().toStdString()).value_or(Language::English);
          if (stored.damaged > 0)
            qWarning("quillow: left out %zu damaged records of the preferences", stored.damaged);
          self->core_->store().hydrate(std::move(stored));
          startup_trace::mark("preferences applied");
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
    const double fontStart = startup_trace::nowMs();
    StyleFacade::loadFont(font);
    if (startup_trace::enabled())
      startup_trace::mark("font " + font.family().toStdString() + " " + std::to_string(font.pixelSize()) + " px",
                          startup_trace::nowMs() - fontStart);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  processEventsUntil([&viewTypes] { return !viewTypes.isLoading(); });
  startup_trace::mark("the main view's types loaded (QML modules)");

  if (viewTypes.isError()) {
    failure_ = "the main view could not be loaded: " + viewTypes.errorString();
    return Start::Failed;
  }
  // The window's own icon, for window systems that do not take it from the launcher entry: a small
  // one, read as the window is created (set later, a large one stalls the first animations).
  QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/window.png")));
  engine_->setInitialProperties(openingProperties());
  const double loadStart = startup_trace::nowMs();
  engine_->load(mainView);
  startup_trace::mark("window and first screen created", startup_trace::nowMs() - loadStart);
  if (engine_->rootObjects().isEmpty()) {
    failure_ = "the main window could not be created";
    return Start::Failed;
  }
  window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
  if (!window_) {
    failure_ = "the main view is not a window";
    return Start::Failed;
  }
  keyboard_ = std::make_unique<KeyboardHost>(*store_);
  new KeyInput(window_, core_->store(), [keyboard = keyboard_.get()](quint32 code, const QString& text) {
    keyboard->keyTyped(code, text);
  });
  motion_->watchWindow(window_);
  if (startup_trace::enabled()) traceFirstFrame(window_);

  // With a render thread (a GPU scene graph) frames are announced from that thread, and more
  // than one can be queued before this thread runs the first: the connection breaks as it fires.
  connect(
      window_, &QQuickWindow::frameSwapped, this,
      [this] { QMetaObject::invokeMethod(this, &QuillowApp::afterFirstFrame, Qt::QueuedConnection); },
      Qt::SingleShotConnection);
  return Start::Running;
}

void QuillowApp::afterFirstFrame() {
  keyboard_->start();
  // The built-in quotes and code and the code-sample document (only code tests need it) are read
  // on other cores, the desktop is asked about reduced motion, the results database is opened on
  // its thread, the other screens' views are compiled, the window's moves start to be kept, and
  // the heap's later growth takes ordinary pages.
  textsPreload_ = std::thread([] {
    QuoteCollection::preload();
    CodeCollection::preload();
  });
  core_->loadCodeSamples();
  // The stored project folders are listed and watched again, one after another, off this thread.
  QPointer<QuillowApp> self = this;
  prefs_->readAll(storage::kProjectKeys, [self](storage::PreferenceStore::Values values) {
    QMetaObject::invokeMethod(
        qApp, [self, values = std::move(values)]() mutable {
          if (!self) return;
          self->core_->store().restoreProjects(storage::projectPathsFrom(values["projectPaths"]),
                                               storage::lastSourceFrom(values["lastSource"]));
        },
        Qt::QueuedConnection);
  });
  motion_->setFirstFrameShown();
  motion_->probeSystemMotion();
  results_->recentResults(1, [](std::vector<TestResult>) {});
  // The other screens' views are compiled now, mostly off this thread, so that the first visit to
  // each only has to build it.
  for (const ScreenInfo& screen : screens())
    if (screen.id != ScreenId::Typing && !screen.view.empty())
      new QQmlComponent(engine_.get(), StoreFacade::viewUrl(screen.view), QQmlComponent::Asynchronous, engine_.get());
  followPlacement();
  settleHeap();
}

QVariantMap QuillowApp::openingProperties() {
  const WindowOpening opening = openingFor(storedPlacement_, screenAreas());
  placement_ = {opening.geometry.value_or(WindowRect{0, 0, kWindowSize.width, kWindowSize.height}), opening.maximised};
  QVariantMap properties{{"minimumWidth", kWindowMinimumSize.width},
                         {"minimumHeight", kWindowMinimumSize.height},
                         {"width", placement_.normal.width},
                         {"height", placement_.normal.height}};
  if (opening.geometry) {
    properties.insert("x", opening.geometry->x);
    properties.insert("y", opening.geometry->y);
  }
  if (opening.maximised) properties.insert("visibility", QVariant::fromValue(QWindow::Maximized));
  return properties;
}

void QuillowApp::followPlacement() {
  // Where the window system put it is where it opened; only later changes are stored.
  placement_ = settledPlacement(placement_, rectOf(window_->geometry()), stateOf(window_->windowStates()));
  auto changed = [this] { placementSettle_.start(); };
  connect(window_, &QWindow::xChanged, this, changed);
  connect(window_, &QWindow::yChanged, this, changed);
  connect(window_, &QWindow::widthChanged, this, changed);
  connect(window_, &QWindow::heightChanged, this, changed);
  connect(window_, &QWindow::windowStateChanged, this, changed);
}

void QuillowApp::keepPlacement() {
  placementSettle_.stop();
  if (!window_) return;
  const WindowPlacement now = settledPlacement(placement_, rectOf(window_->geometry()), stateOf(window_->windowStates()));
  if (now == placement_) return;
  placement_ = now;
  prefs_->setPreference("window", windowPlacementToJson(now));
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
