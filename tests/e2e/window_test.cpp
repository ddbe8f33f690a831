// The real window, driven by real key events: routing, typing, looks, single instance.
#include <functional>
#include <map>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "effects/backdrop_blur.hpp"
#include "instance_guard.hpp"
#include "quillow_app.hpp"
#include "core_services.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"
#include "analysis/key_stats.hpp"
#include "formats/data_export.hpp"
#include "items/speed_chart_plot.hpp"
#include "items/timeline_chart_layer.hpp"
#include "models/result_table_model.hpp"
#include "results_database.hpp"
#include "navigation/screens.hpp"
#include "text/unicode.hpp"
#include "test_moment.hpp"


using namespace quillow;

namespace {

// Mean difference per channel of two images of one size, inside `area` (device pixels).
double meanDifference(const QImage& a, const QImage& b, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * area.width() * area.height());
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dataDir_;
  std::unique_ptr<QuillowApp> app_;
  std::optional<qint64> clockOffsetMs_;
  QQuickWindow* window_ = nullptr;
  CoreServices* core_ = nullptr;
  AppStore& store() { return core_->store(); }

  const StoreState& s() const { return core_->state(); }

  void key(Qt::Key k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, k, mods, text, repeat);
    QCoreApplication::sendEvent(window_, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text, repeat);
    QCoreApplication::sendEvent(window_, &release);
  }
  void typeChar(char32_t c) {
    const QString text = QString::fromUcs4(&c, 1);
    if (c == U' ') key(Qt::Key_Space, text);
    else key(Qt::Key_unknown, text, c >= U'A' && c <= U'Z' ? Qt::ShiftModifier : Qt::NoModifier);
  }
  void keyText(const QString& text) {
    for (QChar c : text) key(c == ' ' ? Qt::Key_Space : Qt::Key_unknown, QString(c));
  }
  void typeTarget(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) typeChar(s().target[s().typedLength]);
  }
  // Lets what a change started (springs, fades, entrances) run its course.
  void settle(int ms = 400) { QTest::qWait(ms); }
  // Saves the window under `name` in the screenshot folder (QUILLOW_SCREENSHOT_DIR overrides it).
  void shot(const QString& name) {
    settle();
    const QString folder = qEnvironmentVariable("QUILLOW_SCREENSHOT_DIR", QUILLOW_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    const QImage image = window_->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(folder).filePath(name + ".png")));
  }
  // Searches the visual tree, which also holds the items that repeaters and loaders create.
  static QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
      if (QQuickItem* found = findItem(child, name)) return found;
    return nullptr;
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found = findItem(window_->contentItem(), name);
    if (!found) qFatal("no item named %s", name);
    return found;
  }
  // Scrolls the screen area so that the item lies inside the window.
  void scrollIntoView(QQuickItem* target) {
    QQuickItem* scroller = findItem(window_->contentItem(), "screenScroller");
    if (!scroller || !scroller->isAncestorOf(target)) return;
    const QRectF box = target->mapRectToItem(scroller, QRectF(0, 0, target->width(), target->height()));
    if (box.top() >= 0 && box.bottom() <= scroller->height()) return;
    const qreal contentY = scroller->property("contentY").toReal();
    scroller->setProperty("contentY", qMax<qreal>(0, contentY + box.center().y() - scroller->height() / 2));
    settle(50);
  }
  QString counter() { return item("counter")->property("text").toString(); }

  // The results screen enters after the typing screen has left and builds its replay block off
  // the first frames; wait until both are there and the entrances are over.
  void waitForResultsScreen() {
    QTRY_VERIFY(findItem(window_->contentItem(), "replayPlayer") != nullptr);
    QTRY_VERIFY(fullyShown(item("actionNext")));
    settle();
  }
  // Every item from `target` up to the window is opaque: whatever fades it in has ended.
  static bool fullyShown(const QQuickItem* target) {
    for (const QQuickItem* i = target; i; i = i->parentItem())
      if (i->opacity() < 1) return false;
    return true;
  }
  // Ends the program and starts it again on the same data folder, up to its shown window.
  void restart() {
    app_.reset();
    app_ = std::make_unique<QuillowApp>();
    QCOMPARE(app_->start(), QuillowApp::Start::Running);
    window_ = app_->window();
    core_ = &app_->core();
    fixClock();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->requestActivate();  // a display without a window manager activates nothing itself
    QVERIFY(QTest::qWaitForWindowActive(window_));
    settle();
  }
  QString figure(const char* name) { return findItem(item(name), "figureValue")->property("text").toString(); }

  // Sets the started program's clock: the first start at the test moment, a restart where the
  // clock had run on to, so that later results stay newer than earlier ones.
  void fixClock() {
    if (!clockOffsetMs_) clockOffsetMs_ = testing::testMoment().toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
    core_->setWallMs(QDateTime::currentMSecsSinceEpoch() + *clockOffsetMs_);
  }
  qint64 now() { return core_->wallMs(); }
  QDate today() { return QDateTime::fromMSecsSinceEpoch(now()).date(); }

  // Whether `item` itself is what a press or a hover meets: an item that takes mouse buttons or
  // hover, or that carries a pointer handler (disabled or not: a disabled button still lies under
  // the pointer); not one that hands every press on (`passesPresses`).
  static bool takesPointer(QQuickItem* item, bool hover) {
    if (!hover && item->property("passesPresses").toBool()) return false;
    if (item->acceptedMouseButtons() != Qt::NoButton || (hover && item->acceptHoverEvents())) return true;
    for (QObject* child : item->children())
      if (child->inherits("QQuickPointerHandler")) return true;
    return false;
  }
  // The topmost item under the scene point that a press (or a hover) would reach, walking the
  // children in paint order from the top.
  static QQuickItem* pointerTargetAt(QQuickItem* root, QPointF scenePoint, bool hover) {
    if (!root->isVisible() || root->opacity() <= 0) return nullptr;
    const QPointF local = root->mapFromScene(scenePoint);
    const bool inside = root->contains(local);
    if (root->clip() && !inside) return nullptr;
    QList<QQuickItem*> children = root->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto i = children.rbegin(); i != children.rend(); ++i)
      if (QQuickItem* found = pointerTargetAt(*i, scenePoint, hover)) return found;
    return inside && takesPointer(root, hover) ? root : nullptr;
  }
  static QString describe(const QQuickItem* item) {
    if (!item) return "nothing";
    return QString("%1 \"%2\"").arg(item->metaObject()->className(), item->objectName());
  }
  // Fails (aborting the run, as a missing item does) unless a press or hover at `scenePoint`
  // reaches `target`: the item there is the target, inside it, or the target's own nearest
  // ancestor that takes the pointer.
  void requireUnderPointer(QQuickItem* target, QPoint scenePoint, bool hover = false) {
    const bool inWindow = QRect(QPoint(0, 0), window_->size()).contains(scenePoint);
    QQuickItem* hit = inWindow ? pointerTargetAt(window_->contentItem(), scenePoint, hover) : nullptr;
    QQuickItem* handler = target;
    while (handler && !takesPointer(handler, hover)) handler = handler->parentItem();
    if (hit && (hit == target || target->isAncestorOf(hit) || hit == handler)) return;
    qFatal("%s at (%d, %d) would reach %s, not %s", hover ? "hovering" : "a click", scenePoint.x(), scenePoint.y(),
           qPrintable(describe(hit)), qPrintable(describe(target)));
  }
  // Clicks `target` at a scene point, once it is checked to lie under it.
  void clickAt(QQuickItem* target, QPoint scenePoint) {
    requireUnderPointer(target, scenePoint);
    QTest::mouseClick(window_, Qt::LeftButton, {}, scenePoint);
  }
  void clickAt(QQuickItem* target, QPointF itemPoint) { clickAt(target, target->mapToScene(itemPoint).toPoint()); }
  void hoverAt(QQuickItem* target, QPoint scenePoint) {
    requireUnderPointer(target, scenePoint, true);
    QTest::mouseMove(window_, scenePoint);
  }
  static QPointF middleOf(const QQuickItem* target) { return QPointF(target->width() / 2, target->height() / 2); }
  // Clicks beside an open dialog's panel, on its backdrop.
  void clickBackdrop(const char* dialog) {
    clickAt(findItem(item(dialog), "dialogBackdrop"), QPoint(8, 8));
  }

  // Clicks the middle of the visible button that reads `label` (a dialog's own buttons).
  void clickButtonLabelled(const QString& label) {
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* root) -> QQuickItem* {
      if (root->isVisible() && root->inherits("QQuickAbstractButton") && root->property("text").toString() == label)
        return root;
      for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = find(child)) return found;
      return nullptr;
    };
    QQuickItem* button = nullptr;
    QTRY_VERIFY((button = find(window_->contentItem())) != nullptr);
    clickAt(button, middleOf(button));
  }
  // Clicks the middle of the named item, scrolled into view.
  void click(const char* name) {
    QQuickItem* target = item(name);
    scrollIntoView(target);
    clickAt(target, middleOf(target));
  }
 private slots:
  void initTestCase() {
    QVERIFY(dataDir_.isValid());
    qputenv("QUILLOW_DATA_DIR", dataDir_.path().toLocal8Bit());
    qputenv("QUILLOW_STATE_DIR", (dataDir_.path() + "/state").toLocal8Bit());
    qputenv("QUILLOW_INSTANCE_NAME", ("quillow-e2e-" + QByteArray::number(QCoreApplication::applicationPid())));
    qputenv("QUILLOW_REDUCED_MOTION", "0");
    QuillowApp::setIdentity();
    app_ = std::make_unique<QuillowApp>();
    QCOMPARE(app_->start(), QuillowApp::Start::Running);
    window_ = app_->window();
    core_ = &app_->core();
    fixClock();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->requestActivate();  // a display without a window manager activates nothing itself
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QCOMPARE(window_->title(), QString("Quillow"));
    QCOMPARE(window_->size(), QSize(1180, 760));
    QCOMPARE(window_->minimumSize(), QSize(720, 540));
    QTRY_VERIFY(s().hydrated);
  }

  void routesKeysLikeAPersonTypes() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    QCOMPARE(counter(), QString());
    typeTarget(3);
    QCOMPARE(s().typedLength, std::size_t(3));
    QCOMPARE(counter(), QString("1/10"));
    key(Qt::Key_A, "a", Qt::ControlModifier);            // a chord is not text
    key(Qt::Key_Tab, "\t");                                 // captured, inert in prose
    key(Qt::Key_Return, "\r");                              // Enter types nothing in words
    key(Qt::Key_Dead_Acute, QString());                     // a dead key alone types nothing
    QCOMPARE(s().keystrokes.size(), std::size_t(3));
    key(Qt::Key_unknown, QString::fromUtf8("\xc3\xa4"));    // ä from a German layout
    QCOMPARE(s().errors, std::u32string(U"ä"));
    key(Qt::Key_Backspace, "\b", Qt::ControlModifier);
    QVERIFY(s().errors.empty());
    // A character an input method commits (compose sequences, pickers) is typed too.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUcs4(reinterpret_cast<const char32_t*>(U"é"), 1));
    QCoreApplication::sendEvent(window_->activeFocusItem(), &commit);
    QCOMPARE(s().errors, std::u32string(U"é"));
    key(Qt::Key_Backspace, "\b");
    const std::u32string before = s().target;
    key(Qt::Key_Return, "\r", Qt::ControlModifier);          // fresh test
    QVERIFY(s().target != before);
    QCOMPARE(s().typedLength, std::size_t(0));
    typeTarget(2);
    key(Qt::Key_Return, "\r", Qt::AltModifier);              // restart the same text
    QCOMPARE(s().typedLength, std::size_t(0));
    QVERIFY(s().lastWasRepeat);
  }

  // The counter row keeps its place while hidden, so the text does not move at the first key.
  void theTextStaysPutWhenTheTestStarts() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 25}});
    QQuickItem* surface = item("typingSurface");
    QTRY_VERIFY(fullyShown(surface));
    settle(500);  // the top bar's options have swapped
    // The screen's entrance at start-up can still be under way (first frames are slow under X11):
    // the text is measured once it holds still.
    const auto sceneY = [surface] { return surface->mapToScene(QPointF(0, 0)).y(); };
    qreal idleY = sceneY();
    for (int i = 0; i < 30; ++i) {
      settle(100);
      if (sceneY() == idleY) break;
      idleY = sceneY();
    }
    typeTarget(1);
    QCOMPARE(QString(statusName(s().status)), QString("running"));
    QTRY_VERIFY(item("counter")->opacity() == 1);
    QCOMPARE(surface->mapToScene(QPointF(0, 0)).y(), idleY);
    key(Qt::Key_Return, "\r", Qt::AltModifier);  // restart: idle again
    QTRY_VERIFY(item("counter")->opacity() == 0);
    QCOMPARE(surface->mapToScene(QPointF(0, 0)).y(), idleY);
  }

  // Over the text the pointer is a text cursor; a thin thumb shows where a long text stands.
  void theTypingAreaShowsATextCursorAndAScrollThumb() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 100}});
    settle();
    QQuickItem* surface = item("typingSurface");
    QQuickItem* thumb = item("typingScrollThumb");
    QVERIFY(surface->property("lineCount").toInt() > 3);
    QVERIFY(thumb->isVisible());
    QCOMPARE(thumb->width(), 8.0);
    const qreal top = thumb->y();
    hoverAt(surface, surface->mapToScene(QPointF(surface->width() / 2, 10)).toPoint());
    QTRY_COMPARE(window_->cursor().shape(), Qt::IBeamCursor);
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    // Down the text the thumb moves down.
    while (surface->property("scrollTarget").toReal() < 2 * surface->property("lineHeight").toReal())
      typeTarget(10);
    QTRY_VERIFY(thumb->y() > top);
    store().updateSettings({{"mode", "words"}, {"wordsOption", 2}});
    QTRY_VERIFY(!thumb->isVisible());
    // Code with ligature pairs is drawn one plain glyph per character.
    store().updateSettings({{"mode", "custom"}, {"customIsCode", true},
                            {"customText", "if (a->b >= c && d != e) { f => g?.h; x == y; }"}});
    typeTarget(4);
    shot("typing-code-pairs");
    store().restartTest();
  }

  void finishesATestAndRestartsWithEnter() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    typeTarget(s().target.size());
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(s().result.has_value());
    typeChar(U'x');
    QCOMPARE(s().keystrokes.size(), s().target.size());  // keys are ignored once finished
    key(Qt::Key_Return, "\r");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
  }

  void countersOfEveryMode() {
    struct Case {
      Json settings;
      int keys;
      QString expected;  // a regular expression
    };
    const Case cases[] = {
        {{{"mode", "time"}, {"timeOption", 15}}, 2, "^15$"},
        {{{"mode", "words"}, {"wordsOption", 25}}, 1, "^1/25$"},
        {{{"mode", "custom"}, {"customText", "int main() {\n    return 0;\n}"}, {"customIsCode", true}}, 4,
         "^0s \u00b7 4/28 chars$"},
        {{{"mode", "adaptive"}, {"wordsOption", 12}}, 1, "^1/12$"},
    };
    for (const Case& c : cases) {
      store().updateSettings(c.settings);
      typeTarget(std::size_t(c.keys));
      QTRY_VERIFY2(QRegularExpression(c.expected).match(counter()).hasMatch(), qPrintable(counter()));
      shot("counter-" + QString::fromStdString(c.settings["mode"].get<std::string>()));
    }
  }

  void cellsSitWhereTheTextIsDrawn() {
    // The caret and the cells use the advances the painter draws with; an extra gap per cell
    // would drift a whole character off by the end of a line.
    store().updateSettings({{"mode", "words"}, {"wordsOption", 50}});
    auto* surface = item("typingSurface");
    QFont font(surface->property("fontFamily").toString());
    font.setPixelSize(surface->property("fontPixelSize").toInt());
    font.setStyleHint(QFont::Monospace);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    const QString text = QString::fromStdU32String(s().target);
    QRectF cell;
    int k = 40;
    QMetaObject::invokeMethod(surface, "cellRect", Q_RETURN_ARG(QRectF, cell), Q_ARG(int, k));
    QCOMPARE(cell.top(), 0.0);  // still on the first line
    QVERIFY2(qAbs(cell.left() - QFontMetricsF(font).horizontalAdvance(text.left(k))) < 0.5,
             qPrintable(QString("%1 vs %2").arg(cell.left()).arg(QFontMetricsF(font).horizontalAdvance(text.left(k)))));
  }

  void navigationIndicatorSitsUnderTheActiveEntry() {
    QQuickItem* entry = item("nav-typing");
    QQuickItem* indicator = item("navIndicator");
    const auto box = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    QTRY_VERIFY2(qAbs(box(entry).left() - box(indicator).left()) < 1 && qAbs(box(entry).width() - box(indicator).width()) < 1,
                 qPrintable(QString("entry %1+%2, indicator %3+%4")
                                .arg(box(entry).left()).arg(box(entry).width())
                                .arg(box(indicator).left()).arg(box(indicator).width())));
  }

  // The navigation lists the screens of the screen table whose views exist, and an entry
  // opens its screen.
  // Assistive technology hears the navigation entries as page tabs, the current one selected.
  void navigationEntriesArePageTabs() {
    store().setScreen(ScreenId::Typing);
    settle();
    QAccessibleInterface* typing = QAccessible::queryAccessibleInterface(item("nav-typing"));
    QAccessibleInterface* history = QAccessible::queryAccessibleInterface(item("nav-history"));
    QVERIFY(typing && history);
    QCOMPARE(typing->role(), QAccessible::PageTab);
    QVERIFY(typing->state().selected);
    QVERIFY(!history->state().selected);
  }

  void navigationListsTheScreensThatExist() {
    QQuickItem* root = window_->contentItem();
    for (const ScreenInfo& screen : screens()) {
      const QString name = "nav-" + QString::fromUtf8(screen.key.data(), qsizetype(screen.key.size()));
      const bool listed = !screen.view.empty() &&
                          (screen.shown == ScreenInfo::NavShown::Always || s().settings.bibleVisible);
      QCOMPARE(findItem(root, name) != nullptr, listed);
    }
    QCOMPARE(item("nav-typing")->property("text").toString(), QString("type"));
    click("nav-typing");
    QCOMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(app_->store()->screenView(), QUrl("qrc:/Quillow/qml/screens/typing/TypingScreen.qml"));
  }

  // Every top-bar button writes its own setting; choosing the active mode again gives a fresh text.
  // At the smallest width the top bar wraps into centred rows, without a separator at a row's end.
  void theNarrowTopBarWrapsIntoCentredRows() {
    const std::pair<const char*, const char*> looks[] = {{"soft", "time"}, {"terminal", "code"}};
    for (auto [layout, mode] : looks) {
      store().updateSettings({{"layout", layout}, {"mode", mode}});
      window_->resize(720, 540);
      settle(700);
      QQuickItem* rows = item("topBarRows");
      QVERIFY2(rows->property("rows").toInt() >= 2, layout);
      // The pieces of each row, by their top edge, from left to right.
      std::map<int, std::vector<QQuickItem*>> byRow;
      for (QQuickItem* piece : rows->childItems())
        if (piece->isVisible() && !piece->property("dropped").toBool())
          byRow[int(std::lround(piece->y() + piece->height() / 2))].push_back(piece);
      QCOMPARE(int(byRow.size()), rows->property("rows").toInt());
      for (auto& [middle, pieces] : byRow) {
        std::sort(pieces.begin(), pieces.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
        QVERIFY2(!pieces.front()->property("separator").toBool(), layout);
        QVERIFY2(!pieces.back()->property("separator").toBool(), layout);
        const qreal left = pieces.front()->x(), right = rows->width() - (pieces.back()->x() + pieces.back()->width());
        QVERIFY2(std::abs(left - right) <= 1, qPrintable(QString("%1: %2 vs %3").arg(layout).arg(left).arg(right)));
      }
      // The bar itself is centred in the window.
      QQuickItem* bar = item("topBarPanel");
      const QRectF box = bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height()));
      QVERIFY(std::abs(box.left() - (window_->width() - box.right())) <= 1);
      shot(QString("topbar-narrow-%1-%2").arg(layout, mode));
    }
    window_->resize(1180, 760);
    store().updateSettings({{"layout", "soft"}, {"mode", "time"}});
    settle();
    shot("topbar-wide-soft");
    store().updateSettings({{"layout", "terminal"}});
    shot("topbar-wide-terminal");
    store().updateSettings({{"layout", "soft"}});
  }

  void topBarButtonsWriteTheirSettings() {
    store().updateSettings({{"mode", "time"}, {"modifiers", {{"punctuation", false}, {"numbers", false}, {"capitals", false}}}});
    QTRY_VERIFY(findItem(window_->contentItem(), "timeOption-60") != nullptr);
    click("modifier-numbers");
    QVERIFY(s().settings.modifiers.numbers);
    QVERIFY(!s().settings.modifiers.punctuation);
    click("timeOption-60");
    QCOMPARE(s().settings.timeOption, 60);
    QCOMPARE(counter(), QString());
    click("mode-quotes");
    QCOMPARE(s().settings.mode, Mode::Quotes);
    QTRY_VERIFY(findItem(window_->contentItem(), "quoteLength-long") != nullptr);
    QVERIFY(!item("modifier-numbers")->isVisible());  // quotes take no modifiers
    click("quoteLength-long");
    QCOMPARE(s().settings.quoteLength, std::string("long"));
    const std::u32string before = s().target;
    click("mode-quotes");
    QVERIFY(s().target != before);
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}, {"modifiers", {{"numbers", false}}}});
  }

  void tooltipsAppearOnHover() {
    store().updateSettings({{"mode", "time"}});
    settle();
    QTRY_VERIFY(item("modifier-punctuation")->isVisible());
    QQuickItem* button = item("modifier-punctuation");
    hoverAt(button, button->mapToScene(middleOf(button)).toPoint());
    // The tooltip is built on the first hover and shows the button's name.
    std::function<QQuickItem*(QQuickItem*)> tooltip = [&](QQuickItem* root) -> QQuickItem* {
      if (root->property("shown").toBool() && root->property("text").toString() == "punctuation") return root;
      for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = tooltip(child)) return found;
      return nullptr;
    };
    QTRY_VERIFY(tooltip(button) != nullptr);
    QQuickItem* tip = tooltip(button);
    QTRY_VERIFY(tip->opacity() > 0.9);
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    QTRY_VERIFY(tip->opacity() < 0.1);

    // The settings button turns on hover; its tooltip stays upright.
    QQuickItem* settings = item("settingsButton");
    hoverAt(settings, settings->mapToScene(middleOf(settings)).toPoint());
    QQuickItem* settingsTip = item("settingsTip");
    QTRY_VERIFY(settingsTip->opacity() > 0.9);
    QTRY_COMPARE(settings->rotation(), 45.0);
    const QPointF left = settingsTip->mapToScene(QPointF(0, 0));
    const QPointF right = settingsTip->mapToScene(QPointF(settingsTip->width(), 0));
    QCOMPARE(left.y(), right.y());
    QVERIFY(right.x() > left.x());
    QTest::mouseMove(window_, QPoint(5, window_->height() - 5));
    QTRY_VERIFY(settingsTip->opacity() < 0.1);
  }

  // A press outside the open language list closes it and still acts on what it lands on.
  void aPressOutsideTheLanguageListClosesItAndActs() {
    store().updateSettings({{"mode", "code"}});
    QTRY_VERIFY(findItem(window_->contentItem(), "codeLanguage") != nullptr);
    settle();
    QQuickItem* dropdown = item("codeLanguage");
    click("codeLanguage");
    QVERIFY(dropdown->property("open").toBool());
    shot("dropdown-open");
    click("mode-words");
    QCOMPARE(s().settings.mode, Mode::Words);
    QVERIFY(!dropdown->property("open").toBool());
    // The button itself opens and closes it.
    store().updateSettings({{"mode", "code"}});
    QTRY_VERIFY(findItem(window_->contentItem(), "codeLanguage") != nullptr);
    settle();
    click("codeLanguage");
    QVERIFY(item("codeLanguage")->property("open").toBool());
    click("codeLanguage");
    QVERIFY(!item("codeLanguage")->property("open").toBool());
    store().updateSettings({{"mode", "time"}});
  }

  // The top bar casts the layout's shade: a dark shadow below it in soft, a primary glow around it
  // in terminal, nothing in minimal. Each is measured against the same window without it.
  void theTopBarCastsItsLayoutsShade() {
    struct Case {
      const char* layout;
      const char* theme;
      qreal dy;  // from the bar's bottom edge (positive) or top edge (negative)
      int darker, greener;  // at least this much, in 8-bit units (both 0: no shade at all)
    };
    const Case cases[] = {{"soft", "aurora", 6, 3, -255}, {"terminal", "matrix", -2, -255, 12}, {"minimal", "light", 6, 0, 0}};
    for (const Case& c : cases) {
      store().updateSettings({{"layout", c.layout}, {"theme", c.theme}, {"mode", "time"}});
      settle(800);
      QQuickItem* bar = item("topBarPanel");
      QQuickItem* shade = findItem(bar, "surfaceShadow");
      QCOMPARE(shade != nullptr && shade->property("active").toBool(), c.darker > 0 || c.greener > 0);
      const QPointF at = bar->mapToScene(QPointF(bar->width() / 2 + 7, c.dy > 0 ? bar->height() + c.dy : c.dy));
      const QColor with = window_->grabWindow().pixelColor((at * window_->devicePixelRatio()).toPoint());
      if (shade) shade->setVisible(false);
      const QColor without = window_->grabWindow().pixelColor((at * window_->devicePixelRatio()).toPoint());
      if (shade) shade->setVisible(true);
      const int darker = (without.red() + without.green() + without.blue() - with.red() - with.green() - with.blue()) / 3;
      const int greener = with.green() - without.green();
      const bool none = c.darker == 0 && c.greener == 0;
      QVERIFY2(none ? with == without : darker >= c.darker && greener >= c.greener,
               qPrintable(QString("%1: %2 darker, %3 greener").arg(c.layout).arg(darker).arg(greener)));
    }
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
  }

  void looksInEveryLayout() {
    const std::pair<const char*, const char*> looks[] = {
        {"soft", "aurora"}, {"terminal", "matrix"}, {"editorial", "parchment"}, {"minimal", "light"}};
    for (auto [layout, theme] : looks) {
      store().updateSettings({{"layout", layout}, {"theme", theme}, {"mode", "words"}, {"wordsOption", 50}});
      QCOMPARE(app_->style()->layoutId(), QString(layout));
      QCOMPARE(app_->style()->bg(), app_->style()->tokensOf(theme)["bg"].value<QColor>());
      typeTarget(14);
      typeChar(U'#');  // an error pending
      shot(QString("typing-%1-%2").arg(layout, theme));
      // The top bar is drawn in the layout's look: its edge (or the editorial rule under it).
      const StyleFacade* style = app_->style();
      QCOMPARE(item("caret")->width(), qreal(style->caretWidth()));
      QQuickItem* bar = item("topBarPanel");
      const QImage image = window_->grabWindow();
      const qreal dpr = image.devicePixelRatio();
      // The pixel nearest in colour to `expected` within 2 px of the line at `y` (scene units).
      const auto nearest = [&](qreal y, const QColor& expected) {
        const QPointF at = bar->mapToScene(QPointF(bar->width() / 2, y)) * dpr;
        int best = 1 << 30;
        for (int dy = -2; dy <= 2; ++dy) {
          const QColor c = image.pixelColor(int(at.x()), int(at.y()) + dy);
          best = std::min(best, std::abs(c.red() - expected.red()) + std::abs(c.green() - expected.green()) +
                                    std::abs(c.blue() - expected.blue()));
        }
        return best;
      };
      if (style->topBarEdgeWidth() > 0) QVERIFY2(nearest(0, style->topBarEdge()) < 40, layout);
      if (style->topBarUnderline()) QVERIFY2(nearest(bar->height(), style->faint()) < 30, layout);
    }
    store().updateSettings({{"layout", "soft"}, {"theme", "no-such-theme"}});
    QCOMPARE(app_->style()->themeName(), QString("aurora"));
    QCOMPARE(item("appearanceNames")->property("text").toString(), QString("soft \u00b7 aurora"));
    store().updateSettings({{"theme", "aurora"}});
  }

  // The brand's shimmer and the ambient glow move while the window is active and stand still
  // while another window has the focus.
  void decorationRestsWhileTheWindowIsInactive() {
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
    QQuickItem* brand = item("brandLead");
    const auto phase = [brand] { return brand->property("phase").toReal(); };
    const qreal before = phase();
    QTRY_VERIFY(phase() != before);

    QWindow other;
    other.resize(100, 100);
    other.show();
    other.requestActivate();
    QTRY_VERIFY(!window_->isActive());
    QTest::qWait(150);  // a step that was due has landed
    const qreal resting = phase();
    QTest::qWait(600);
    QCOMPARE(phase(), resting);

    other.hide();
    window_->requestActivate();
    QTRY_VERIFY(window_->isActive());
    QTRY_VERIFY(phase() != resting);
  }

  void settingsDialogOpensAndAppliesChoices() {
    QQuickItem* button = item("settingsButton");
    QVERIFY(button);
    settle();  // the ambient glow, built after the first frames, is in
    const QImage before = window_->grabWindow().convertToFormat(QImage::Format_RGB32);
    clickAt(button, middleOf(button));
    settle();
    QVERIFY(item("settingsDialog")->property("open").toBool());

    // Under the dimming lies the window as it was, blurred by 2 px, without the dialog: around the
    // typed text (under the dialog's panel) it matches the window blurred here and not as it was.
    auto* backdrop = qobject_cast<BackdropBlur*>(item("backdropBlur"));
    QVERIFY(backdrop);
    QTRY_VERIFY(backdrop->ready());
    const QImage shown = backdrop->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), before.size());
    const qreal dpr = before.devicePixelRatio();
    QQuickItem* text = item("typingSurface");
    const QRect textArea =
        QRectF(text->mapToScene(QPointF(0, 0)) * dpr, text->size() * dpr).toAlignedRect() & before.rect();
    const double blurredDifference =
        meanDifference(shown, gaussianBlurred(before, 2 * dpr).convertToFormat(QImage::Format_RGB32), textArea);
    const double sharpDifference = meanDifference(shown, before, textArea);
    QVERIFY2(blurredDifference < 1.0 && blurredDifference < sharpDifference / 3,
             qPrintable(QString("%1 vs %2").arg(blurredDifference).arg(sharpDifference)));
    QQuickItem* nord = item("theme-nord");
    clickAt(nord, middleOf(nord));
    QCOMPARE(s().settings.theme, std::string("nord"));
    settle(600);  // the backdrop is captured again once the colours have changed
    shot("settings-dialog-nord");
    clickBackdrop("settingsDialog");
    settle();
    QVERIFY(!item("settingsDialog")->property("open").toBool());
    store().updateSettings({{"theme", "aurora"}});
  }



  // Keys still reach a running test behind the settings dialog, and the blurred backdrop follows it.
  void theBackdropFollowsARunningTest() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}});
    settle();
    typeTarget(2);
    QCOMPARE(QString(statusName(s().status)), QString("running"));
    click("settingsButton");
    settle();
    auto* backdrop = qobject_cast<BackdropBlur*>(findItem(item("settingsDialog"), "backdropBlur"));
    QVERIFY(backdrop);
    QTRY_VERIFY(backdrop->ready());
    const QImage first = backdrop->image();
    typeTarget(6);
    QCOMPARE(s().typedLength, std::size_t(8));
    QTRY_VERIFY_WITH_TIMEOUT(backdrop->image() != first, 2000);
    shot("settings-dialog-over-running-test");
    clickBackdrop("settingsDialog");
    settle();
    QVERIFY(!item("settingsDialog")->property("open").toBool());
    store().restartTest();
  }

  // The pace caret stands on its line as the caret does: as high, as far down.
  void thePaceCaretStandsLikeTheCaret() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 25}, {"targetWpm", 30}});
    settle();
    typeTarget(1);
    QQuickItem* pace = item("paceCaret");
    QQuickItem* caret = item("caret");
    QTRY_VERIFY(pace->opacity() > 0.4);
    QTRY_COMPARE(pace->height(), caret->height());
    QTRY_COMPARE(caret->y(), pace->y());
    QVERIFY(pace->height() < item("typingSurface")->property("lineHeight").toReal());
    shot("typing-pace-caret");
    store().updateSettings({{"targetWpm", 0}});
    store().restartTest();
  }

  // At 1180 x 760 the dialog scrolls and shows its scroll bar; the cards come in one after another;
  // a blurb's lines are 1.4 times its 12 px text apart.
  void settingsDialogScrollsAndItsCardsComeInOneByOne() {
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
    QCOMPARE(window_->size(), QSize(1180, 760));
    click("settingsButton");
    QVERIFY(item("settingsDialog")->property("open").toBool());
    QQuickItem* lastTheme = item("theme-mist");
    QVERIFY(lastTheme->opacity() < 1);
    QTRY_COMPARE(item("layout-terminal")->opacity(), 1.0);
    QVERIFY(lastTheme->opacity() < 1);  // the themes come 25 ms apart, after the layouts' start
    QTRY_COMPARE(lastTheme->opacity(), 1.0);
    QTRY_COMPARE(lastTheme->scale(), 1.0);

    QQuickItem* blurb = item("layoutBlurb-soft");
    const int lines = blurb->property("lineCount").toInt();
    QVERIFY(lines >= 1);
    QVERIFY2(std::abs(blurb->height() / lines - 16.8) < 0.6, qPrintable(QString::number(blurb->height() / lines)));

    QQuickItem* scroller = item("settingsScroller");
    QQuickItem* thumb = item("settingsScrollThumb");
    QVERIFY(scroller->property("contentHeight").toReal() > scroller->height());
    QVERIFY(thumb->isVisible());
    QCOMPARE(thumb->width(), 8.0);
    const QRectF thumbBox = thumb->mapRectToScene(QRectF(0, 0, thumb->width(), thumb->height()));
    const QRectF contentBox = scroller->mapRectToScene(QRectF(0, 0, scroller->width(), scroller->height()));
    QVERIFY(thumbBox.left() >= contentBox.right() + 4);  // beside the content, not over it
    shot("settings-dialog-top");
    scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
    QVERIFY(thumb->y() + thumb->height() > scroller->height() - 2);
    shot("settings-dialog-scrolled");
    clickBackdrop("settingsDialog");
    settle();
  }

  void customNumberEntryTakesAWholeNumberOfAtLeastOne() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}});
    settle();
    QQuickItem* root = window_->contentItem();
    QVERIFY(findItem(root, "timeOption-field") == nullptr);  // built only while a number is typed
    struct Entry {
      const char* typed;
      Qt::Key closeKey;
      int stored;
    };
    const Entry entries[] = {
        {"44.6", Qt::Key_Return, 45},  // rounded
        {"0", Qt::Key_Return, 45},     // below one: refused
        {"abc", Qt::Key_Enter, 45},    // not a number: refused
        {"12", Qt::Key_Escape, 45},    // Escape leaves the setting alone
        {"7", Qt::Key_Enter, 7},
    };
    for (const Entry& e : entries) {
      click("timeOption-custom");
      QTRY_VERIFY(findItem(root, "timeOption-field") != nullptr);
      QQuickItem* field = item("timeOption-field");
      QVERIFY(field->hasActiveFocus());
      QCOMPARE(field->property("selectedText").toString(), QString::number(s().settings.timeOption));
      keyText(e.typed);  // replaces the selected number
      key(e.closeKey, e.closeKey == Qt::Key_Escape ? QString() : QString("\r"));
      QCOMPARE(s().settings.timeOption, e.stored);
      QTRY_VERIFY(findItem(root, "timeOption-field") == nullptr);
    }
    QCOMPARE(item("timeOption-custom")->property("text").toString(), QString("7"));
    // Keys type the test again once the entry is gone.
    typeTarget(1);
    QCOMPARE(s().typedLength, std::size_t(1));
    store().updateSettings({{"timeOption", 30}});
  }

  void customTextDialogKeepsItsKeysAndSavesOnConfirm() {
    store().updateSettings({{"mode", "custom"}, {"customText", "old text"}, {"customIsCode", false}});
    settle();
    click("editCustomText");
    settle();
    QQuickItem* dialog = item("customTextDialog");
    QVERIFY(dialog->property("open").toBool());
    QQuickItem* field = item("customTextField");
    QVERIFY(field->hasActiveFocus());
    const std::size_t keysBefore = s().keystrokes.size();
    // The check box is a control of its own: Tab reaches it, Space flips it, and it is announced
    // as a check box.
    QQuickItem* codeSwitch = item("codeSwitch");
    QTest::keyClick(window_, Qt::Key_Tab);
    QVERIFY(codeSwitch->hasActiveFocus());
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(codeSwitch);
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QVERIFY(box->state().focusable && !box->state().checked);
    QTest::keyClick(window_, Qt::Key_Space);
    QVERIFY(dialog->property("isCode").toBool());
    QVERIFY(box->state().checked);
    QTest::keyClick(window_, Qt::Key_Space);
    QVERIFY(!dialog->property("isCode").toBool());
    QCOMPARE(s().keystrokes.size(), keysBefore);
    field->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);  // select all in the field
    keyText("def  f():");
    QTest::keyClick(window_, Qt::Key_Return);
    click("codeSwitch");
    QTest::keyClick(window_, Qt::Key_Tab);                      // four blanks in code form
    keyText("return 1");
    QCOMPARE(field->property("text").toString(), QString("def  f():\n    return 1"));
    QCOMPARE(s().keystrokes.size(), keysBefore);                // nothing reached the session
    shot("custom-text-dialog");

    clickBackdrop("customTextDialog");  // closes, saves nothing
    settle();
    QVERIFY(!dialog->property("open").toBool());
    QCOMPARE(s().settings.customText, std::string("old text"));

    click("editCustomText");
    settle();
    QCOMPARE(field->property("text").toString(), QString("old text"));  // a fresh working copy
    QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
    keyText("   ");
    click("customConfirm");                                     // blank text: the button is disabled
    QVERIFY(dialog->property("open").toBool());
    keyText("two   words");
    click("customConfirm");
    settle();
    QVERIFY(!dialog->property("open").toBool());
    QCOMPARE(s().settings.customText, std::string("   two   words"));
    QCOMPARE(s().target, std::u32string(U"two words"));
    QCOMPARE(s().settings.mode, Mode::Custom);
  }

  void quotesAndCodeComeFromTheCollections() {
    store().updateSettings({{"mode", "quotes"}, {"quoteLength", "short"}});
    QCOMPARE(QString::fromStdString(s().modeLabel), QString("quote short"));
    QVERIFY(!s().quoteAuthor.empty());
    settle();
    QCOMPARE(item("authorLine")->property("text").toString(), "— " + QString::fromStdString(s().quoteAuthor));
    shot("quote-short");

    core_->waitForCodeSamples();
    store().updateSettings({{"mode", "code"}, {"codeLang", "rust"}, {"codeSize", "medium"}});
    QCOMPARE(QString::fromStdString(s().modeLabel), QString("code Rust"));
    QCOMPARE(QString::fromStdString(s().language), QString("Rust"));
    QVERIFY(s().target.find(U"\n\n") != std::u32string::npos);  // three snippets, blank lines between
    typeTarget(5);
    shot("code-rust-medium");
  }


  void theOldOptionsLeaveBeforeTheNewOnesEnter() {
    store().updateSettings({{"mode", "time"}});
    settle();
    QQuickItem* root = window_->contentItem();
    QVERIFY(findItem(root, "timeOption-15") != nullptr);
    store().updateSettings({{"mode", "words"}});
    // The mode is set at once; its options follow once the old ones have left.
    QVERIFY(findItem(root, "timeOption-15") != nullptr);
    QVERIFY(findItem(root, "wordsOption-10") == nullptr);
    QTRY_VERIFY(findItem(root, "wordsOption-10") != nullptr);
    QVERIFY(findItem(root, "timeOption-15") == nullptr);
  }

  void theTypingScreenLeavesBeforeTheResultsEnter() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    settle();
    QQuickItem* root = window_->contentItem();
    while (s().typedLength + 1 < s().target.size()) {
      typeChar(s().target[s().typedLength]);
      QTest::qWait(45);
    }
    typeChar(s().target.back());  // the finishing key
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    // The key press only starts the change: the old screen is still there while it leaves.
    QVERIFY(findItem(root, "typingSurface") != nullptr);
    QVERIFY(findItem(root, "resultsScreen") == nullptr);
    waitForResultsScreen();
    QVERIFY(findItem(root, "typingSurface") == nullptr);
    key(Qt::Key_Return, "\r", Qt::ControlModifier);  // next test
    QTRY_VERIFY(findItem(root, "typingSurface") != nullptr);
  }

  void resultsShowTheFiguresOfATimedTestWithMistakes() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 15}, {"layout", "soft"}, {"theme", "aurora"}});
    // A person at about 70 wpm who slips every 15th key and fixes it.
    for (int i = 0; s().status != Status::Finished && i < 2000; ++i) {
      if (i % 15 == 14) {
        typeChar(U'#');
        QTest::qWait(70);
        key(Qt::Key_Backspace, "\b");
      } else {
        typeChar(s().target[s().typedLength]);
      }
      QTest::qWait(70);
    }
    QTRY_COMPARE(QString(statusName(s().status)), QString("finished"));
    const TestResult result = *s().result;
    QVERIFY(!result.invalid);
    QVERIFY(s().backspaces() > 0);
    waitForResultsScreen();
    QTRY_COMPARE(figure("figure-wpm"), QString::number(result.wpm));  // once the count-up has ended
    QCOMPARE(figure("figure-acc"), QString::number(result.accuracy) + "%");
    QCOMPARE(figure("figure-time"), "15s");
    QCOMPARE(figure("figure-chars"), QString("%1/%2").arg(result.chars.correct).arg(result.chars.incorrect));
    QVERIFY2(figure("figure-lost").startsWith(QString::fromUtf8("\u2248")), qPrintable(figure("figure-lost")));
    QCOMPARE(item("resultTag")->property("text").toString(), QString::fromUtf8("time 15 \u00b7 english \u00b7 valid"));
    QVERIFY(!item("invalidLine")->isVisible());
    QVERIFY(!item("attemptsTable")->isVisible());
    QVERIFY(!item("actionFavorite")->isVisible());
    shot("results-soft-aurora");
  }

  void keysOtherThanEnterDoNothingOnTheResults() {
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    const std::size_t keys = s().keystrokes.size();
    typeChar(U'a');
    key(Qt::Key_Backspace, "\b");
    QCOMPARE(s().keystrokes.size(), keys);
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
  }

  // The replay stands at the end; play runs from the start at 2x and moves only the playhead.
  void replayPlaysBackAtTheChosenSpeedWithoutRepaintingTheChart() {
    const std::size_t keys = s().keystrokes.size();
    QObject* engine = item("replayPlayer")->property("engine").value<QObject*>();
    QVERIFY(engine);
    QCOMPARE(engine->property("position").toInt(), int(keys));
    auto* axes = qobject_cast<TimelineChartLayer*>(item("chartAxes"));
    auto* series = qobject_cast<TimelineChartLayer*>(item("chartSeriesLayer"));
    QVERIFY(axes && series);
    auto paintCount = [axes, series] { return axes->paintCount() + series->paintCount(); };
    const int paints = paintCount();
    QVERIFY(paints > 0);
    click("replaySpeed-2");
    click("replayPlay");
    QVERIFY(engine->property("playing").toBool());
    QTest::qWait(3000);  // 6 s of the test at 2x
    const int mid = engine->property("position").toInt();
    QVERIFY2(mid > 0 && mid < int(keys), qPrintable(QString::number(mid)));
    const double elapsed = engine->property("elapsedMs").toDouble();
    QVERIFY2(elapsed > 4000 && elapsed < 8000, qPrintable(QString::number(elapsed)));
    QVERIFY(item("playhead")->opacity() > 0.5);
    shot("results-replay-2x");
    QCOMPARE(paintCount(), paints);  // playing never repainted the chart
    // The stage shows the text as it stood: replayed characters marked, the rest untouched.
    auto* stage = item("replayStage");
    const int now = engine->property("position").toInt();
    QString markAfter;
    QMetaObject::invokeMethod(stage, "markOf", Q_RETURN_ARG(QString, markAfter),
                              Q_ARG(int, int(s().keystrokes[std::size_t(now) - 1].index) + 5));
    QCOMPARE(markAfter, QString());
    QMetaObject::invokeMethod(stage, "markOf", Q_RETURN_ARG(QString, markAfter), Q_ARG(int, 0));
    QCOMPARE(markAfter, QString("correct"));
  }

  void seekingStopsPlaybackWhereChosen() {
    const std::size_t keys = s().keystrokes.size();
    QObject* engine = item("replayPlayer")->property("engine").value<QObject*>();
    auto* slider = item("seekSlider");
    scrollIntoView(slider);
    clickAt(slider, QPointF(7 + (slider->width() - 14) / 4, slider->height() / 2));
    QVERIFY(!engine->property("playing").toBool());
    QVERIFY(qAbs(engine->property("position").toInt() - int(keys) / 4) <= 1);
  }

  void resultsFitTheSmallestWindowAndEveryLayout() {
    window_->resize(720, 540);
    QTRY_COMPARE(item("resultsScreen")->width(), item("screenScroller")->width() - 10);
    shot("results-minimum-size");
    window_->resize(1180, 760);
    store().updateSettings({{"layout", "terminal"}, {"theme", "matrix"}});
    shot("results-terminal-matrix");
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});
  }

  void enterRepeatsTheFinishedText() {
    const std::u32string text = s().target;
    key(Qt::Key_Return, "\r");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    QCOMPARE(s().target, text);
  }

  void tooShortATestIsShownAsInvalid() {
    store().updateSettings({{"mode", "custom"}, {"customText", "a quick one"}, {"customIsCode", false}});
    typeTarget(s().target.size());  // well under two seconds
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(s().result->invalid);
    waitForResultsScreen();
    QVERIFY(item("invalidLine")->isVisible());
    QCOMPARE(item("invalidLine")->property("text").toString(),
             QString::fromUtf8("test too short / inconsistent \u2014 not counted toward stats"));
    QVERIFY(item("resultTag")->property("text").toString().contains(QString::fromUtf8(" \u00b7 invalid")));
    QCOMPARE(findItem(window_->contentItem(), "figure-lost"), nullptr);  // no lost-time figure
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
  }

  void attemptsAndFavouritesOnOneQuote() {
    store().updateSettings({{"mode", "quotes"}, {"quoteLength", "short"}});
    const std::u32string text = s().target;
    for (int attempt = 0; attempt < 2; ++attempt) {
      for (std::size_t i = 0; i < text.size(); ++i) {
        typeChar(s().target[s().typedLength]);
        QTest::qWait(20);
      }
      QCOMPARE(QString(statusName(s().status)), QString("finished"));
      if (attempt == 0) key(Qt::Key_Return, "\r", Qt::AltModifier);  // repeat
    }
    waitForResultsScreen();
    QVERIFY(item("attemptsTable")->isVisible());
    QCOMPARE(item("attemptsTitle")->property("text").toString(), QString::fromUtf8("this text \u00b7 2 attempts"));
    QVERIFY(item("resultTag")->property("text").toString().endsWith(QString::fromUtf8(" \u00b7 repeated")));
    QVERIFY(item("actionFavorite")->isVisible());
    const auto before = s().favorites;
    click("actionFavorite");
    QCOMPARE(s().favorites.size(), before.size() + 1);
    QCOMPARE(s().favorites.back().text, toUtf8(text));
    shot("results-quote-attempts");
    QCOMPARE(item("actionFavorite")->property("text").toString(), QString("favorited"));
    click("actionFavorite");
    QCOMPARE(s().favorites, before);
    click("actionNext");
    QCOMPARE(QString(statusName(s().status)), QString("idle"));
    QVERIFY(s().sessionResults.empty());
  }

  void longTextAndSmallWindow() {
    // A 13,000-character custom text types like a short one and survives a resize mid-test.
    QString longText;
    while (longText.size() < 13'000) longText += "the quick brown fox jumps over the lazy dog ";
    store().updateSettings({{"mode", "custom"}, {"customText", longText.toStdString()}, {"customIsCode", false}});
    typeTarget(400);
    typeChar(U'#');
    window_->resize(720, 540);
    settle();
    auto* surface = item("typingSurface");
    QVERIFY(surface);
    const qreal caretX = surface->property("caretX").toReal();
    QVERIFY(caretX >= 0 && caretX <= surface->width());
    QCOMPARE(surface->property("scrollTarget").toReal(),
             qMax<qreal>(0, surface->property("caretY").toReal() - 5 * surface->property("lineHeight").toReal()));  // custom text keeps five lines above the caret
    shot("typing-minimum-size");
    window_->resize(1180, 760);
    // Held key: auto-repeat presses are handled one by one, none lost.
    const std::size_t before = s().keystrokes.size();
    for (int i = 0; i < 500; ++i) key(Qt::Key_X, "x", Qt::NoModifier, true);
    QCOMPARE(s().keystrokes.size(), before + 500);
  }

  // The history lists every stored test newest first with tiles, chart and table; clearing asks
  // first and erases only after a yes; Alt+Enter leads back to a fresh start of the typing test.
  void historyListsStoredTestsAndClearsAfterAYes() {
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      db.clearResults();
      const qint64 now = this->now();
      for (int i = 0; i < 40; ++i) {
        TestResult r;
        r.timestamp = now - (40 - i) * 3'600'000LL;  // hourly, the newest an hour ago
        r.mode = "time";
        r.modeLabel = "time 30";
        r.language = "english";
        r.wpm = 40 + (i * 7) % 45;
        r.accuracy = 90 + i % 10;
        r.durationMs = 30000;
        r.chars.incorrect = i % 6;
        r.invalid = i == 39;
        db.addResult(r);
      }
      db.flush();
    }
    const int best = s().personalBest;
    click("nav-history");
    QTRY_VERIFY(findItem(window_->contentItem(), "historyView") != nullptr);
    QObject* overview = item("historyView")->findChild<QObject*>("historyOverview");
    QVERIFY(overview);
    QTRY_COMPARE(overview->property("count").toInt(), 40);
    QCOMPARE(overview->property("tests").toInt(), 40);
    QCOMPARE(overview->property("bestWpm").toInt(), 84);  // the invalid newest row does not count
    auto* table = overview->property("table").value<ResultTableModel*>();
    QVERIFY(table);
    QCOMPARE(table->row(0).cells, (QStringList{"1h ago", "time 30 \u00b7 english", "43", "99%", "3", "30s"}));
    QVERIFY(table->row(0).invalid);
    QVERIFY(!item("historyEmpty")->isVisible());

    // Only the rows in view are built, and the table scrolls within about half the window.
    QQuickItem* list = findItem(item("historyTable"), "resultTableList");
    QVERIFY(list->height() <= window_->height() * 0.52);
    QVERIFY(list->childItems().constFirst()->childItems().size() < 30);
    shot("history");

    // Hovering the chart's newest point shows its figures.
    auto* plot = qobject_cast<SpeedChartPlot*>(item("speedChartPlot"));
    QCOMPARE(plot->count(), 40);
    scrollIntoView(plot);
    const QPointF last = plot->mapToScene(plot->pointAt(39));
    hoverAt(plot, last.toPoint());
    QTRY_VERIFY(item("speedChartPointer")->isVisible());
    QCOMPARE(plot->tipAt(39), QString("43 wpm \u00b7 99%\ntime 30"));
    shot("history-chart-tooltip");
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    shot("history-scrolled");
    for (const char* layout : {"terminal", "editorial"}) {
      store().updateSettings({{"layout", layout}});
      shot(QString("history-") + layout);
    }
    store().updateSettings({{"layout", "soft"}});

    // "clear history" asks; no keeps everything, yes empties the screen but keeps the best.
    click("clearHistory");
    QObject* confirm = item("historyView")->findChild<QObject*>("confirmClear");
    QVERIFY(confirm);
    QTRY_VERIFY(confirm->property("visible").toBool());
    shot("history-confirm");
    clickButtonLabelled("No");
    QTRY_VERIFY(!confirm->property("visible").toBool());
    settle(200);
    QCOMPARE(overview->property("count").toInt(), 40);
    click("clearHistory");
    QTRY_VERIFY(confirm->property("visible").toBool());
    clickButtonLabelled("Yes");
    QTRY_COMPARE(overview->property("count").toInt(), 0);
    QVERIFY(item("historyEmpty")->isVisible());
    QVERIFY(!item("clearHistory")->isVisible());
    QCOMPARE(s().personalBest, best);
    shot("history-empty");

    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // Export writes every test with its keystrokes (JSON) or two tables (CSV); importing that JSON
  // after the history was cleared brings back the same tests and replays, and only once; a file
  // from elsewhere is refused with its reason and changes nothing.
  void historyExportsAndImportsEverything() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(3);
    typeChar(U'#');
    key(Qt::Key_Backspace, "\b");
    for (int i = 0; i < 400 && s().status != Status::Finished; ++i) typeChar(s().target[s().typedLength]);
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    const std::u32string typedText = s().target;
    const std::vector<Keystroke> typedKeys = s().keystrokes;
    waitForResultsScreen();
    click("nav-history");
    QTRY_VERIFY(findItem(window_->contentItem(), "historyView") != nullptr);
    QObject* overview = item("historyView")->findChild<QObject*>("historyOverview");
    QObject* transfer = item("historyView")->findChild<QObject*>("dataTransfer");
    QVERIFY(overview && transfer);
    QTRY_VERIFY(overview->property("count").toInt() >= 1);
    const int stored = overview->property("count").toInt();
    const QString tests = stored == 1 ? QString("1 test") : QString("%1 tests").arg(stored);
    QTemporaryDir out;
    auto run = [&](const char* method, const QString& file) {
      const bool ok = QByteArray(method) == "exportTo"
                          ? QMetaObject::invokeMethod(transfer, "exportToPath", Q_ARG(QString, file),
                                                      Q_ARG(bool, file.endsWith(".csv")))
                          : QMetaObject::invokeMethod(transfer, "importFromPath", Q_ARG(QString, file));
      QVERIFY(ok);
      QTRY_VERIFY(!transfer->property("busy").toBool());
    };
    auto exported = [](const QString& file) {
      QFile f(file);
      f.open(QIODevice::ReadOnly);
      const QByteArray bytes = f.readAll();
      return readExportJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    };

    // The button opens the save dialog with a dated name; Escape closes it without writing, and
    // says so.
    // The button shows once the rows are in; the header's row places it on the next frame.
    QQuickItem* exportPill = item("exportHistory");
    QTRY_VERIFY([&] {
      QQuickItem* hit = pointerTargetAt(window_->contentItem(), exportPill->mapToScene(middleOf(exportPill)), false);
      return hit && (hit == exportPill || exportPill->isAncestorOf(hit));
    }());
    click("exportHistory");
    QQuickItem* dialog = item("fileChooser");
    QTRY_VERIFY(dialog->property("open").toBool());
    QVERIFY(item("chooserNameInput")->property("text").toString().startsWith("quillow-"));
    shot("history-export-dialog");
    key(Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    QVERIFY(!transfer->property("busy").toBool());
    QCOMPARE(transfer->property("message").toString(), QString("export cancelled: nothing was written"));

    run("exportTo", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(), QString("exported %1 to %2").arg(tests, out.filePath("all.json")));
    shot("history-exported");
    const ImportReading first = exported(out.filePath("all.json"));
    QVERIFY(first.contents.has_value());
    QCOMPARE(int(first.contents->tests.size()), stored);
    const StoredTest& newest = first.contents->tests.front();
    QVERIFY(newest.recording.has_value());
    QVERIFY(newest.recording->text == typedText);
    QCOMPARE(newest.recording->keystrokes.size(), typedKeys.size());
    for (std::size_t i = 0; i < typedKeys.size(); ++i) {  // times are kept to the microsecond
      QCOMPARE(newest.recording->keystrokes[i].typed, typedKeys[i].typed);
      QCOMPARE(newest.recording->keystrokes[i].correct, typedKeys[i].correct);
      QVERIFY(std::abs(newest.recording->keystrokes[i].t - typedKeys[i].t) <= 0.0005);
    }

    run("exportTo", out.filePath("all.csv"));
    QCOMPARE(transfer->property("message").toString(),
             QString("exported %1 to %2 and its keystrokes to all-keystrokes.csv").arg(tests, out.filePath("all.csv")));
    QFile keysCsv(out.filePath("all-keystrokes.csv"));
    QVERIFY(keysCsv.open(QIODevice::ReadOnly));
    QCOMPARE(keysCsv.readAll().count("\r\n"), qsizetype(typedKeys.size() + 1));

    QVERIFY(QMetaObject::invokeMethod(overview, "clearAll"));
    QTRY_COMPARE(overview->property("count").toInt(), 0);
    run("importFrom", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(), QString("imported %1 from all.json").arg(tests));
    QTRY_COMPARE(overview->property("count").toInt(), stored);
    run("exportTo", out.filePath("again.json"));
    const ImportReading again = exported(out.filePath("again.json"));
    QVERIFY(again.contents.has_value());
    QVERIFY(again.contents->tests == first.contents->tests);
    QVERIFY(again.contents->keyStats == first.contents->keyStats);

    run("importFrom", out.filePath("all.json"));
    QCOMPARE(transfer->property("message").toString(),
             QString("nothing new in all.json: every test in it is stored already"));
    {
      QFile foreign(out.filePath("other.json"));
      QVERIFY(foreign.open(QIODevice::WriteOnly));
      foreign.write(R"({"results": [{"wpm": 500}]})");
    }
    run("importFrom", out.filePath("other.json"));
    QCOMPARE(transfer->property("message").toString(), QString("This file is not a Quillow export."));
    QVERIFY(transfer->property("failed").toBool());
    shot("history-import-refused");
    settle(200);
    QCOMPARE(overview->property("count").toInt(), stored);
    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // A click on a history row shows that test's results with its replay, marked as past; Enter
  // leads back to the history and the session that was waiting is as it was. A row stored without
  // keystrokes opens without the replay.
  void aHistoryRowOpensItsTestWithTheReplay() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(5);
    const std::u32string waitingText = s().target;
    const std::size_t waitingTyped = s().typedLength;
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      TestResult r;
      r.timestamp = now() - 86'400'000LL * 3;
      r.mode = "time";
      r.modeLabel = "time 30";
      r.language = "english";
      r.wpm = 44;
      r.accuracy = 93;
      r.durationMs = 30000;
      db.addResult(r);
      db.flush();
    }
    // The view on show, which a screen change builds afresh.
    auto rowCount = [this] {
      QQuickItem* view = findItem(window_->contentItem(), "historyView");
      QObject* overview = view ? view->findChild<QObject*>("historyOverview") : nullptr;
      return overview && view->isVisible() && view->opacity() > 0 ? overview->property("count").toInt() : -1;
    };
    auto backShown = [this] {
      QQuickItem* back = findItem(window_->contentItem(), "actionBackToHistory");
      return back && back->isVisible() && fullyShown(back);
    };
    click("nav-history");
    QTRY_COMPARE(rowCount(), 2);
    QQuickItem* list = findItem(item("historyTable"), "resultTableList");
    auto clickRow = [&](int row) {
      clickAt(list, QPointF(list->width() / 2, 34 * row + 17));
    };

    clickRow(0);  // the newest: typed in this window, kept with its keys
    QTRY_COMPARE(screenKey(s()), std::string("results"));
    QVERIFY(s().pastTest);
    QVERIFY(!s().keystrokes.empty());
    QTRY_VERIFY(findItem(window_->contentItem(), "replayPlayer") != nullptr);
    QTRY_VERIFY(backShown());
    QVERIFY(item("resultTag")->property("text").toString().startsWith(QString::fromUtf8("past test \u00b7 ")));
    QVERIFY(item("actionBackToHistory")->isVisible());
    QVERIFY(!item("actionRepeat")->isVisible());
    QVERIFY(!item("actionNext")->isVisible());
    shot("results-past-test");
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(s().screen, ScreenId::History);
    QVERIFY(!s().pastTest);
    QVERIFY(s().target == waitingText);
    QCOMPARE(s().typedLength, waitingTyped);

    QTRY_COMPARE(rowCount(), 2);
    settle(300);
    list = findItem(item("historyTable"), "resultTableList");
    clickRow(1);  // the older: stored without keys
    QTRY_VERIFY(s().pastTest);
    QVERIFY(s().keystrokes.empty());
    QTRY_VERIFY(backShown());
    settle(300);
    QCOMPARE(findItem(window_->contentItem(), "replayPlayer"), nullptr);
    QCOMPARE(figure("figure-wpm"), QString("44"));
    click("actionBackToHistory");
    QTRY_COMPARE(s().screen, ScreenId::History);
    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // From the kept keystrokes the analysis shows what was typed in place of the weakest keys and
  // the slowest letter pairs, whose drill types words holding them.
  void keyAnalysisShowsWhatWasTypedInsteadAndTheSlowestPairs() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 100}});
    store().newTest();
    for (int round = 0; round < 2; ++round) {  // the same text twice, for enough pairs
      if (round == 1) key(Qt::Key_Return, "\r");
      for (int i = 0; s().status != Status::Finished && i < 4000; ++i) {
        if (i % 7 == 3) {
          typeChar(U'q');
          key(Qt::Key_Backspace, "\b");
        }
        typeChar(s().target[s().typedLength]);
      }
      QCOMPARE(QString(statusName(s().status)), QString("finished"));
    }
    waitForResultsScreen();
    click("actionAnalysis");
    QTRY_VERIFY(findItem(window_->contentItem(), "analysisView") != nullptr);
    QObject* analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QVERIFY(analysis);
    QTRY_VERIFY(!analysis->property("slowPairs").toList().isEmpty());
    for (const QVariant& pair : analysis->property("slowPairs").toList())
      QVERIFY(pair.toMap().value("samples").toInt() >= 10);
    auto* weak = analysis->property("weakKeys").value<QAbstractItemModel*>();
    QVERIFY(weak && weak->rowCount() > 0);
    const int insteadRole = weak->roleNames().key("instead");
    bool anyQ = false;
    for (int r = 0; r < weak->rowCount(); ++r)
      anyQ = anyQ || weak->data(weak->index(r, 0), insteadRole).toString().startsWith("q ");
    QVERIFY(anyQ);
    scrollIntoView(item("slowPairs"));
    shot("analysis-typed-instead-and-pairs");

    const QString first = analysis->property("slowPairs").toList().front().toMap().value("pair").toString();
    click("startPairDrill");
    QTRY_COMPARE(QString::fromStdString(s().modeLabel), QString("practice letter pairs"));
    QVERIFY(QString::fromStdU32String(s().target).split(' ').front().contains(first));
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // The key analysis opens from the results screen, keys clicked on the heatmap make the drill
  // set in click order, and the drill types exactly those characters.
  void keyAnalysisBuildsADrillFromClickedKeys() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(s().target.size());
    waitForResultsScreen();
    click("actionAnalysis");
    QTRY_VERIFY(findItem(window_->contentItem(), "analysisView") != nullptr);
    QCOMPARE(s().screen, ScreenId::Analysis);
    QObject* analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QTRY_VERIFY(fullyShown(item("heatKey-m")));
    const auto drill = [&] { return analysis->property("drillText").toString(); };
    QVERIFY(item("heatKey-t")->property("tip").toString().startsWith("t: "));
    QVERIFY(item("heatKey-t")->property("tip").toString().endsWith(" presses"));
    QCOMPARE(item("weakKeysEmpty")->isVisible(), rankWeakKeys(s().keyStats).empty());
    shot("analysis");

    click("clearSelection");
    QCOMPARE(drill(), QString(" start drill (weak keys)"));
    click("heatKey-q");
    click("heatKey-w");
    QCOMPARE(drill(), QString(" start drill (q w)"));
    QVERIFY(item("heatKey-q")->property("selected").toBool());
    click("heatKey-q");
    QCOMPARE(drill(), QString(" start drill (w)"));
    QVERIFY(!item("heatKey-q")->property("selected").toBool());
    click("heatKey-e");
    QCOMPARE(drill(), QString(" start drill (w e)"));
    shot("analysis-selection");
    store().updateSettings({{"layout", "terminal"}});
    shot("analysis-terminal");
    store().updateSettings({{"layout", "soft"}});

    click("startDrill");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Adaptive);
    QCOMPARE(s().selectedTrainingChars, (std::vector<char32_t>{U'w', U'e'}));
    QVERIFY(!s().target.empty());
    // Every word of the drill holds one of the drilled characters.
    for (const QString& word : QString::fromStdU32String(s().target).split(' '))
      QVERIFY2(word.contains('w', Qt::CaseInsensitive) || word.contains('e', Qt::CaseInsensitive), qPrintable(word));
    QTRY_VERIFY(findItem(window_->contentItem(), "pickKeys") && fullyShown(item("pickKeys")));
    shot("analysis-drill");

    // From the train mode's top bar; a new opening starts again from the training characters.
    click("pickKeys");
    QTRY_VERIFY(findItem(window_->contentItem(), "analysisView") != nullptr);
    analysis = item("analysisView")->findChild<QObject*>("keyAnalysis");
    QCOMPARE(analysis->property("hasSelection").toBool(), !s().trainingChars.empty());
    store().updateSettings({{"mode", "time"}});
    store().setScreen(ScreenId::Typing);
  }

  // The progress over more than a year of stored tests with gaps and streaks: tiles, the year
  // grid with its tooltips and choice of a day, the month calendar paged to a day without tests,
  // the cards side by side in a wide window and stacked in a narrow one.
  void progressShowsStreaksTheYearAndAChosenDay() {
    const QDate today = this->today();
    std::map<int, int> rowsOnDayAgo{{0, 3}, {1, 1}, {2, 2}, {3, 6}, {4, 10}, {5, 4}, {6, 2}};  // this week's streak
    for (int ago = 90; ago <= 101; ++ago) rowsOnDayAgo[ago] = ago == 95 ? 11 : 2;         // the longest streak
    for (int ago = 110; ago <= 395; ago += 5) rowsOnDayAgo[ago] = 1 + ago / 5 % 8;          // now and then
    const char* modes[][3] = {{"words", "words 25", "english"}, {"time", "time 30", "english"},
                              {"quotes", "quote medium", "english"}, {"code", "code rust", "rust"},
                              {"bible", "bible John 3", "bible"}, {"source", "source main.py", "python"},
                              {"custom", "custom", "custom code"}};
    {
      storage::ResultsDatabase db(dataDir_.path().toStdString());
      db.clearResults();
      int n = 0;
      for (const auto& [ago, count] : rowsOnDayAgo) {
        for (int i = 0; i < count; ++i, ++n) {
          const auto& mode = modes[(ago + i) % 7];
          TestResult r;
          r.timestamp = QDateTime(today.addDays(-ago), QTime(8 + i, 15)).toMSecsSinceEpoch();
          r.mode = mode[0];
          r.modeLabel = mode[1];
          r.language = mode[2];
          r.wpm = 45 + (n * 7) % 40;
          r.accuracy = 88 + n % 12;
          r.consistency = 70 + n % 25;
          r.durationMs = 30000 + (n % 5) * 15000;
          r.invalid = n % 13 == 0;
          db.addResult(r);
        }
      }
      db.flush();
    }
    click("nav-progress");
    QTRY_VERIFY(findItem(window_->contentItem(), "progressView") != nullptr);
    QObject* overview = item("progressView")->findChild<QObject*>("progressOverview");
    QTRY_VERIFY(overview && !overview->property("loading").toBool());
    QTRY_VERIFY(findItem(window_->contentItem(), "activityGrid") != nullptr);
    QVERIFY(!item("progressEmpty")->isVisible());
    QStringList tiles;
    for (QQuickItem* tile : item("progressTiles")->childItems())
      if (QQuickItem* value = findItem(tile, "statValue")) tiles << value->property("text").toString();
    QCOMPARE(tiles.mid(0, 3), (QStringList{QString::number(rowsOnDayAgo.size()), "7d", "12d"}));
    QVERIFY(item("progressNote")->property("text").toString().startsWith("most-typed source <b>"));

    // Today's cell and the busiest day of the week in the grid; the selection starts on today.
    auto* grid = item("activityGrid");
    const int todayCell = grid->property("todayCell").toInt();
    const QList<int> levels = grid->property("levels").value<QList<int>>();
    QCOMPARE(levels.at(todayCell), 2);
    QCOMPARE(levels.at(todayCell - 4), 4);
    QCOMPARE(grid->property("selectedCell").toInt(), todayCell);
    QCOMPARE(item("dayHeading")->property("text").toString(), QLocale().toString(today, QLocale::LongFormat));
    QTRY_COMPARE(grid->property("enterMs").toReal(), grid->property("enterEndMs").toReal());
    shot("progress");

    // Hovering a past cell shows its tooltip; clicking it chooses its day.
    auto centreOf = [&](int cell) {
      QRectF rect;
      QMetaObject::invokeMethod(grid, "cellRect", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, cell));
      return grid->mapToScene(rect.center()).toPoint();
    };
    scrollIntoView(grid);
    const int busy = todayCell - 4;
    hoverAt(grid, centreOf(busy));
    QTRY_COMPARE(grid->property("hoveredCell").toInt(), busy);
    QQuickItem* tip = findItem(item("activityTip"), "cellTip");
    QTRY_VERIFY(tip->isVisible());
    const QString busyDate = QLocale().toString(today.addDays(-4), QLocale::LongFormat);
    const QString tipText = tip->property("text").toString();
    QVERIFY2(tipText.startsWith(busyDate + " \u2014 10 exercises \u00b7 best "), qPrintable(tipText));
    shot("progress-grid-tooltip");
    clickAt(grid, centreOf(busy));
    QTRY_COMPARE(grid->property("selectedCell").toInt(), busy);
    QCOMPARE(item("dayHeading")->property("text").toString(), busyDate);
    QCOMPARE(overview->property("dayCount").toInt(), 10);
    auto* sessions = findItem(item("daySessions"), "resultTableList");
    QCOMPARE(sessions->property("count").toInt(), 10);
    QVERIFY(sessions->height() <= 221);
    scrollIntoView(item("daySessions"));
    shot("progress-chosen-day");
    // A future cell (any after today this week) cannot be chosen.
    if (todayCell % 7 < 6) {
      scrollIntoView(grid);
      clickAt(grid, centreOf(todayCell + 1));
      settle(100);
      QCOMPARE(grid->property("selectedCell").toInt(), busy);
    }

    // Next month: every day is empty; choosing one says so.
    const QString thisMonth = item("monthTitle")->property("text").toString();
    QCOMPARE(thisMonth, QLocale::c().toString(today, "MMM yyyy"));
    click("nextMonth");
    QCOMPARE(item("monthTitle")->property("text").toString(), QLocale::c().toString(today.addMonths(1), "MMM yyyy"));
    // The new month's days are laid out and come in one after another.
    QTRY_VERIFY(findItem(item("monthCard"), "monthDay15") && item("monthDay15")->position() != QPointF());
    settle(600);
    click("monthDay15");
    const QDate fifteenth(today.addMonths(1).year(), today.addMonths(1).month(), 15);
    QTRY_VERIFY(item("dayEmpty")->isVisible());
    QCOMPARE(item("dayEmpty")->property("text").toString(),
             "No sessions on " + QLocale().toString(fifteenth, QLocale::LongFormat) + ".");
    QQuickItem* fifteenthCell = item("monthDay15");
    hoverAt(fifteenthCell, fifteenthCell->mapToScene(fifteenthCell->boundingRect().center()).toPoint());
    QTRY_COMPARE(findItem(item("monthTip"), "cellTip")->property("text").toString(), QString("no activity"));
    QCOMPARE(grid->property("hoveredCell").toInt(), -1);  // the pointer left the grid
    shot("progress-next-month");
    click("previousMonth");
    click("previousMonth");
    QCOMPARE(item("monthTitle")->property("text").toString(), QLocale::c().toString(today.addMonths(-1), "MMM yyyy"));

    // Wide: month and day side by side; narrow: stacked, and the grid scrolls sideways.
    QCOMPARE(item("monthCard")->y(), item("dayDetail")->y());
    store().updateSettings({{"layout", "terminal"}});
    shot("progress-terminal");
    store().updateSettings({{"layout", "soft"}});
    QTest::mouseMove(window_, QPoint(4, 4));  // away from the cells
    window_->resize(720, 540);
    QTRY_VERIFY(item("dayDetail")->y() > item("monthCard")->y());
    // The grid, wider than the card, scrolls sideways and opens on its latest weeks.
    auto* scroller = item("activityScroller");
    const qreal hidden = scroller->property("contentWidth").toReal() - scroller->width();
    QVERIFY(hidden > 0);
    QTRY_COMPARE(scroller->property("contentX").toReal(), hidden);
    const qreal todayX = scroller->mapFromScene(centreOf(todayCell)).x();
    QVERIFY(todayX > 0 && todayX < scroller->width());
    shot("progress-minimum-size");
    scrollIntoView(item("dayDetail"));
    shot("progress-minimum-size-stacked");
    window_->resize(1180, 760);

    key(Qt::Key_Return, "\r", Qt::AltModifier);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
  }

  // A lesson left half typed, with a pending error, waits behind a timed test and comes back
  // where it was; easy goals make the next run pass, and 2.2 s after it a new text starts.
  void practiceKeepsItsLessonAndPassesWithEasyGoals() {
    store().updateSettings({{"mode", "time"}, {"timeOption", 30}, {"practiceWpmGoal", 40}, {"practiceAccGoal", 95}});
    click("nav-practice");
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    QCOMPARE(s().settings.mode, Mode::Practice);
    QObject* overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    QVERIFY(overview);
    QTRY_VERIFY(findItem(window_->contentItem(), "lesson-9") && fullyShown(item("lesson-9")));
    click("lesson-4");
    QCOMPARE(s().modeLabel, std::string("practice L4 keys"));
    QCOMPARE(item("lessonTitle")->property("text").toString(), QString("Home keys \u00b7 A ;"));
    QCOMPARE(item("practiceLineText")->property("text").toString(),
             QString("type the text \u2014 the next key is highlighted on the keyboard below"));
    QCOMPARE(item("practiceKeyboard")->property("active").toString(), QString(QChar(char16_t(s().target[0]))));
    shot("practice");

    typeTarget(12);
    typeChar(U'#');
    // no key while an error is pending
    QCOMPARE(item("practiceKeyboard")->property("active").toString(), QString());
    const std::u32string lessonText = s().target;
    const std::size_t typed = s().typedLength;

    // A timed test in the typing section, finished, then back.
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Time);
    QCOMPARE(s().status, Status::Idle);
    typeTarget(5);
    core_->skipClock(31'000);
    QTRY_COMPARE(s().status, Status::Finished);
    waitForResultsScreen();
    click("nav-practice");
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    QCOMPARE(s().target, lessonText);
    QCOMPARE(s().typedLength, typed);
    QCOMPARE(s().errors, std::u32string(U"#"));
    // it went idle while parked
    QCOMPARE(s().status, Status::Paused);
    QCOMPARE(item("practiceLineText")->property("text").toString(),
             QString("paused after 3s idle \u00b7 press any key to resume \u2014 the clock is stopped"));
    shot("practice-paused");

    // Goals: 3 becomes 5; 120 becomes 100 and a cleared field 50.
    click("wpmGoal");
    key(Qt::Key_3, "3");
    QCOMPARE(s().settings.practiceWpmGoal, 5);
    key(Qt::Key_Return, "\r");
    QTRY_COMPARE(item("wpmGoal")->property("input").value<QObject*>()->property("text").toString(), QString("5"));
    // keys in a goal field do not type
    QCOMPARE(s().status, Status::Paused);
    click("accGoal");
    keyText("120");
    QCOMPARE(s().settings.practiceAccGoal, 100);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    QCOMPARE(s().settings.practiceAccGoal, 50);
    key(Qt::Key_Return, "\r");

    key(Qt::Key_Backspace);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    // no results screen in practice
    QCOMPARE(s().screen, ScreenId::Practice);
    QVERIFY(overview->property("passed").toBool());
    QVERIFY(item("practiceLineText")->property("text").toString().startsWith("Lesson passed \u2014 "));
    QVERIFY(item("practiceNextLesson")->isVisible());
    QVERIFY(overview->property("autoNextPending").toBool());
    QTRY_VERIFY(item("lesson-4")->property("done").toBool());
    shot("practice-passed");
    QTRY_COMPARE_WITH_TIMEOUT(s().status, Status::Idle, 4000);
    QCOMPARE(s().modeLabel, std::string("practice L4 keys"));
    QVERIFY(s().target != lessonText);

    // A second run (long enough to count): the verdict names the best, and the chart of the
    // practice runs appears.
    typeTarget(5);
    core_->skipClock(2500);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    QTRY_VERIFY(item("practiceProgress")->isVisible());
    const QString verdict = item("practiceLineText")->property("text").toString();
    QVERIFY2(verdict.contains("★ new best") || verdict.contains("best "), qPrintable(verdict));
    QCOMPARE(item("practiceProgressLabel")->property("text").toString(), QString("progress — last 2 practice runs"));
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-second-run");
    scrollIntoView(item("practiceChart"));
    shot("practice-chart");
    // Leaving the section before 2.2 s cancels the automatic next text.
    click("nav-history");
    QTest::qWait(2600);
    QCOMPARE(s().status, Status::Finished);
    click("nav-practice");
    QTRY_VERIFY(findItem(window_->contentItem(), "practiceView") != nullptr);
    overview = item("practiceView")->findChild<QObject*>("practiceOverview");
    store().newTest();

    // Ctrl+Enter starts the stored lesson and kind; the kind switch restarts it in words.
    click("kind-words");
    QCOMPARE(s().modeLabel, std::string("practice L4 words"));
    click("lesson-9");
    QCOMPARE(s().settings.practiceLesson, 8);
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QCOMPARE(s().modeLabel, std::string("practice L9 words"));

    // The drill of the problem keys; the text that follows it by itself is the stored lesson's.
    QCOMPARE(overview->property("problemKeyCount").toInt(), 6);
    click("drillProblemKeys");
    QCOMPARE(s().modeLabel, std::string("practice weak keys"));
    QCOMPARE(s().settings.practiceLesson, 8);
    typeTarget(5);
    core_->skipClock(2500);
    typeTarget(s().target.size() - s().typedLength);
    QCOMPARE(s().status, Status::Finished);
    QVERIFY(!item("practiceNextLesson")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(s().status, Status::Idle, 4000);
    QCOMPARE(s().modeLabel, std::string("practice L9 words"));
    store().updateSettings({{"layout", "terminal"}});
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-terminal");
    store().updateSettings({{"layout", "soft"}});
    window_->resize(720, 540);
    settle();
    QCOMPARE(item("practiceGrid")->property("columns").toInt(), 1);
    item("screenScroller")->setProperty("contentY", 0);
    shot("practice-minimum-size");
    scrollIntoView(item("practiceButtons"));
    shot("practice-minimum-size-scrolled");
    window_->resize(1180, 760);
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().status, Status::Finished);  // the timed test finished before
    store().newTest();
  }

  // The Bible section, turned on with Ctrl+Alt+B: chapters opened from the browse tab and the
  // chapter bar, typing with a mistake, the other tabs, leaving and coming back, and a finished
  // chapter with its results and history row; Ctrl+Alt+B on the section returns to typing.
  void bibleSectionTypesChaptersAndKeepsTheirHistory() {
    const auto ctrlAltB = [&] { key(Qt::Key_B, "b", Qt::ControlModifier | Qt::AltModifier); };
    const auto shown = [&](const char* name) {
      QQuickItem* found = findItem(window_->contentItem(), name);
      return found && found->isVisible() && fullyShown(found);
    };
    // Keys 180 ms apart, about 67 wpm.
    const auto typeTimed = [&](std::size_t count) {
      for (std::size_t i = 0; i < count; ++i) {
        typeChar(s().target[s().typedLength]);
        core_->skipClock(180);
      }
    };
    store().updateSettings({{"mode", "time"}, {"bibleVisible", false}});
    QVERIFY(!findItem(window_->contentItem(), "nav-bible") || !item("nav-bible")->isVisible());
    ctrlAltB();
    QVERIFY(s().settings.bibleVisible);
    QTRY_VERIFY(shown("nav-bible"));
    click("nav-bible");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 1"));
    QCOMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().target.size(), std::size_t(4087));
    QCOMPARE(s().verseMarks.size(), std::size_t(31));
    QTRY_VERIFY(shown("bibleTypeTab") && shown("bibleCaption"));
    QCOMPARE(item("bibleCaption")->property("text").toString(), QString("Genesis 1"));
    QVERIFY(!item("previousChapter")->isEnabled());
    QVERIFY(item("nextChapter")->isEnabled());

    // From the browse tab: Genesis, chapter 2; back to chapter 1 with the chapter bar.
    click("labTab-browse");
    QTRY_VERIFY(shown("bookTile-Ge"));
    click("bookTile-Ge");
    QTRY_VERIFY(shown("chapterChip-2"));
    QCOMPARE(item("bibleBookName")->property("text").toString(), QString("Genesis"));
    click("chapterChip-2");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 2"));
    QCOMPARE(s().bibleTab, std::string("type"));
    QTRY_VERIFY(shown("previousChapter") && item("previousChapter")->isEnabled());
    click("previousChapter");
    QTRY_COMPARE(s().modeLabel, std::string("bible Genesis 1"));

    // Typing, with a mistake put right; verse numbers are not typed.
    QTRY_VERIFY(shown("bibleTyping"));
    typeTimed(6);
    typeChar(U'#');
    QCOMPARE(s().errors, std::u32string(U"#"));
    key(Qt::Key_Backspace);
    typeTimed(60);  // into verse 2
    QCOMPARE(s().typedLength, std::size_t(66));
    QCOMPARE(s().status, Status::Running);
    QTRY_COMPARE(item("bibleProgress")->property("text").toString(), QString("2%"));
    shot("bible-type");

    click("labTab-metrics");
    QTRY_VERIFY(shown("bibleMetricGrid"));
    QCOMPARE(item("labStatus")->property("status").toString(), QString("running"));
    QCOMPARE(item("bibleMetricsChapter")->property("text").toString(),
             QString("<b>Genesis 1</b> \u00b7 31 lines (verses) \u00b7 797 words \u00b7 4,087 chars"));
    QTRY_VERIFY(shown("bibleHistoryEmpty") || shown("bibleHistoryRuns"));
    const int runsBefore = item("bibleView")->findChild<QObject*>("bibleHistory")->property("count").toInt();
    // Keys do not type on this tab.
    keyText("xyz");
    QCOMPARE(s().typedLength, std::size_t(66));
    shot("bible-metrics");
    click("labTab-browse");
    QTRY_VERIFY(shown("bookTile-Re"));
    QCOMPARE(item("bookTile-Ge")->property("current").toBool(), true);
    shot("bible-browse");

    // Away and back: the chapter is where it was left.
    click("nav-typing");
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Time);
    click("nav-bible");
    QTRY_COMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().modeLabel, std::string("bible Genesis 1"));
    QCOMPARE(s().typedLength, std::size_t(66));
    // Idle for 3 s: paused, with its line; a key resumes.
    core_->skipClock(3'200);
    QTRY_COMPARE(s().status, Status::Paused);
    QCOMPARE(s().bibleTab, std::string("browse"));  // the tab it was left on
    QTRY_VERIFY(shown("bibleTabs") && shown("bookTile-Ge"));  // the view has come in
    click("labTab-type");
    QTRY_COMPARE(s().bibleTab, std::string("type"));
    QTRY_VERIFY(shown("labPaused"));
    QCOMPARE(item("biblePauseResume")->property("text").toString(), QString("resume"));
    shot("bible-type-paused");
    typeTimed(1);
    QCOMPARE(s().status, Status::Running);
    QTRY_VERIFY(!item("labPaused")->isVisible());

    // The same tabs in a second layout and at the smallest window.
    store().updateSettings({{"layout", "terminal"}, {"theme", "matrix"}});
    for (const char* tab : {"type", "metrics", "browse"}) {
      store().setBibleTab(tab);
      QTRY_VERIFY(findItem(window_->contentItem(), tab == std::string("type") ? "bibleTypeTab"
                                                   : tab == std::string("metrics") ? "bibleMetricsTab" : "bibleBrowseTab"));
      shot(QString("bible-%1-terminal").arg(tab));
    }
    window_->resize(720, 540);
    store().setBibleTab("metrics");
    QTRY_VERIFY(shown("bibleMetricGrid"));
    QTRY_COMPARE(item("bibleMetricGrid")->property("columns").toInt(), 2);
    shot("bible-metrics-narrow");
    window_->resize(1180, 760);
    store().updateSettings({{"layout", "soft"}, {"theme", "aurora"}});

    // Psalm 117 from the browse tab, typed to the end: the results in place, then the history row.
    store().setBibleTab("browse");
    QTRY_VERIFY(shown("bookTile-Ps"));
    click("bookTile-Ps");
    QTRY_VERIFY(findItem(window_->contentItem(), "chapterChip-117"));
    QTRY_VERIFY(fullyShown(item("chapterChip-117")));
    click("chapterChip-117");
    QTRY_COMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QTRY_VERIFY(shown("bibleTyping"));
    typeTimed(s().target.size());
    QCOMPARE(s().status, Status::Finished);
    QVERIFY(s().result && !s().result->invalid);
    QCOMPARE(s().screen, ScreenId::Bible);
    waitForResultsScreen();
    QVERIFY(item("bibleView")->isAncestorOf(item("resultsScreen")));
    shot("bible-results");
    store().setBibleTab("metrics");
    QTRY_VERIFY(shown("bibleHistoryRuns"));
    QObject* history = item("bibleView")->findChild<QObject*>("bibleHistory");
    QTRY_COMPARE(history->property("count").toInt(), runsBefore + 1);
    auto* table = qobject_cast<ResultTableModel*>(history->property("table").value<QObject*>());
    QVERIFY(table);
    QCOMPARE(table->row(0).cells[1], QString("Psalms 117"));
    QCOMPARE(table->row(0).cells[2], QString("33"));
    QCOMPARE(table->row(0).cells[4], QString("172"));
    QVERIFY(table->row(0).marked);
    QTRY_VERIFY(shown("bibleAllTime"));
    QCOMPARE(item("labStatus")->property("status").toString(), QString("finished"));
    shot("bible-metrics-history");
    // Ctrl+Enter opens the same chapter again from its start.
    key(Qt::Key_Return, "\r", Qt::ControlModifier);
    QTRY_COMPARE(s().status, Status::Idle);
    QCOMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QCOMPARE(s().bibleTab, std::string("type"));

    // Half a verse typed, the program closed and started again: the chapter waits, parked, until
    // the section is entered.
    typeTimed(5);
    settle(1500);  // the resume saver writes 1.2 s after the last key
    restart();
    QTRY_VERIFY(s().hydrated);
    QCOMPARE(s().screen, ScreenId::Typing);
    QVERIFY(s().settings.bibleVisible);
    QTRY_VERIFY(shown("nav-bible"));
    click("nav-bible");
    QTRY_COMPARE(s().screen, ScreenId::Bible);
    QCOMPARE(s().modeLabel, std::string("bible Psalms 117"));
    QCOMPARE(s().typedLength, std::size_t(5));
    QCOMPARE(s().verseMarks.size(), std::size_t(2));

    // Hiding the section while it is shown leads back to typing.
    ctrlAltB();
    QVERIFY(!s().settings.bibleVisible);
    QTRY_COMPARE(s().screen, ScreenId::Typing);
    QCOMPARE(s().settings.mode, Mode::Quotes);  // the parked test of the start, a saved Bible mode starts as quotes
  }

  void secondStartHandsOverAndExits() {
    // This process plays the running instance; the real program is the second start.
    const QString name = "quillow-handover-" + QString::number(QCoreApplication::applicationPid());
    const QByteArray ours = qgetenv("QUILLOW_INSTANCE_NAME");
    qputenv("QUILLOW_INSTANCE_NAME", name.toLocal8Bit());
    InstanceGuard first(InstanceGuard::nameFor(dataDir_.path()));  // the key is the data folder
    qputenv("QUILLOW_INSTANCE_NAME", ours);
    QVERIFY(first.claim());
    QSignalSpy activated(&first, &InstanceGuard::activationRequested);
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLOW_INSTANCE_NAME", name);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", dataDir_.path());  // else Qt warns on standard error
    second.setProcessEnvironment(env);
    second.start(QUILLOW_BINARY, {"--data-dir", dataDir_.path()});
    QVERIFY(second.waitForStarted());
    QVERIFY(activated.wait(10'000));
    QVERIFY(second.waitForFinished(10'000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(second.readAllStandardError()),
             QString("quillow: already running on the data folder %1; its window was brought to the front\n")
                 .arg(dataDir_.path()));
  }

  // What the window system knows the window by matches the launcher entry (X11 only: on Wayland
  // the application id is the desktop file name).
  void theWindowClassIsTheLauncherEntrysStartupWMClass() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("the window class is an X11 property");
    QFile desktop(QUILLOW_DESKTOP_FILE);
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QString wanted;
    for (const QString& line : QString::fromUtf8(desktop.readAll()).split('\n'))
      if (line.startsWith("StartupWMClass=")) wanted = line.mid(15);
    QVERIFY(!wanted.isEmpty());
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window_->winId()), "WM_CLASS"});
    QVERIFY(xprop.waitForFinished(10'000));
    // WM_CLASS(STRING) = "<instance>", "<class>"
    const QString answer = QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
    QVERIFY2(answer.endsWith(", \"" + wanted + "\""), qPrintable(answer));
  }

  // A project folder added, browsed as a tree, a file typed with Tab indenting, paused, left
  // and found again, kept across a restart, updated from disk, and finished into its history.
  void codeLabTypesAProjectFile() {
    QTemporaryDir project;
    QVERIFY(project.isValid());
    const auto write = [&](const QString& rel, const QByteArray& bytes) {
      const QString path = project.filePath(rel);
      QDir().mkpath(QFileInfo(path).path());
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    };
    write("src/main.cpp", "/*\n * Copyright 2026 Somebody\n * Licensed under the terms.\n */\n\n"
                          "int main() {\n\treturn 0;\n}\n");
    write("tools/run.py", "print('run')\n");
    write("README.md", "# project\n");
    write("node_modules/x.js", "ignored\n");
    const std::string root = project.path().toStdString();

    store().openScreen(ScreenId::Source);
    QTRY_VERIFY(findItem(window_->contentItem(), "codeNoFile") != nullptr);
    QTRY_VERIFY(item("codeNoFile")->isVisible());
    shot("code-lab-type-empty");

    store().addProject(root);
    QTRY_COMPARE(s().projects.size(), std::size_t(1));
    QCOMPARE(s().projects[0].files.size(), std::size_t(3));
    QTRY_COMPARE(findItem(item("codeLabTabs"), "labCorpus")->property("text").toString(),
                 QString("1 project \u00b7 3 files"));

    // Browse: the project opens, then its folder, then the file.
    click("labTab-browse");
    QTRY_COMPARE(s().sourceTab, std::string("browse"));
    const QString projectRow = "project-" + QFileInfo(project.path()).fileName();
    QTRY_VERIFY(findItem(window_->contentItem(), projectRow) != nullptr);
    shot("code-lab-browse-empty-tree");
    clickAt(findItem(item(qPrintable(projectRow)), "disclosure"), QPointF(10, 10));
    QTRY_VERIFY(findItem(window_->contentItem(), "folder-src") != nullptr);
    settle();
    click("folder-src");
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp") != nullptr);
    settle();
    click("file-src/main.cpp");
    QTRY_VERIFY(s().currentSource.has_value());
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));
    QCOMPARE(s().sourceTab, std::string("type"));
    QCOMPARE(toUtf8(s().target), std::string("int main() {\n    return 0;\n}"));  // banner gone, tab expanded
    QCOMPARE(s().language, std::string("cpp"));

    // Typing the first line, Enter and the indent.
    QTRY_VERIFY(findItem(window_->contentItem(), "codeFileBar") != nullptr);
    typeTarget(12);
    key(Qt::Key_Return, "\r");
    key(Qt::Key_Tab, "\t");
    QCOMPARE(s().typedLength, std::size_t(17));
    QVERIFY(s().errors.empty());
    QTRY_COMPARE(item("codeProgress")->property("text").toString(), QString("61%"));
    shot("code-lab-type");

    click("codePause");
    QCOMPARE(QString(statusName(s().status)), QString("paused"));
    QTRY_VERIFY(item("labPaused")->isVisible());
    shot("code-lab-paused");

    click("labTab-metrics");
    QTRY_VERIFY(findItem(window_->contentItem(), "codeMetricsFile") != nullptr);
    QTRY_COMPARE(item("codeMetricsFile")->property("text").toString(),
                 QString("<b>main.cpp</b> \u00b7 3 lines \u00b7 6 words \u00b7 28 chars"));
    shot("code-lab-metrics");
    click("labTab-browse");
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp") != nullptr);
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/main.cpp")->property("current").toBool());
    shot("code-lab-browse");

    // A save in another program shows in the tree within half a second or so.
    write("src/extra.cpp", "int extra;\n");
    QTRY_COMPARE_WITH_TIMEOUT(s().projects[0].files.size(), std::size_t(4), 3000);
    QTRY_VERIFY(findItem(window_->contentItem(), "file-src/extra.cpp") != nullptr);

    // Leaving and coming back finds the file where it was.
    store().openScreen(ScreenId::Typing);
    QVERIFY(s().settings.mode != Mode::Source);
    store().openScreen(ScreenId::Source);
    QCOMPARE(s().typedLength, std::size_t(17));
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));

    // The narrow layout of the window's smallest size.
    window_->resize(720, 540);
    store().setSourceTab("metrics");
    shot("code-lab-metrics-narrow");
    store().setSourceTab("browse");
    shot("code-lab-browse-narrow");
    store().setSourceTab("type");
    shot("code-lab-type-narrow");
    window_->resize(1180, 760);
    // And in the terminal layout.
    const std::string layout = s().settings.layout;
    store().updateSettings({{"layout", "terminal"}});
    for (const char* tab : {"type", "metrics", "browse"}) {
      store().setSourceTab(tab);
      shot(QString("code-lab-%1-terminal").arg(tab));
    }
    store().updateSettings({{"layout", layout}});
    store().setSourceTab("type");

    // After a restart the project is listed again and the half-typed file waits in the code lab.
    restart();
    QTRY_COMPARE(s().projects.size(), std::size_t(1));
    store().openScreen(ScreenId::Source);
    QCOMPARE(s().currentSource->rel, std::string("src/main.cpp"));
    QCOMPARE(s().typedLength, std::size_t(17));
    QCOMPARE(QString(statusName(s().status)), QString("paused"));

    // Finishing it shows the results in the tab, and the run in the file history.
    while (s().typedLength < s().target.size()) {
      if (s().target[s().typedLength] == U'\n') key(Qt::Key_Return, "\r");
      else typeChar(s().target[s().typedLength]);
    }
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    waitForResultsScreen();
    shot("code-lab-results");
    store().setSourceTab("metrics");
    QTRY_VERIFY(findItem(window_->contentItem(), "fileHistoryTitle") != nullptr);
    QTRY_VERIFY(QRegularExpression("^file history \u00b7 [1-9]\\d* runs? \u00b7 main.cpp highlighted$")
                    .match(item("fileHistoryTitle")->property("text").toString())
                    .hasMatch());
    // The newest run is this one, marked as the open file's.
    auto* runs = qobject_cast<ResultTableModel*>(item("fileHistoryTable")->property("model").value<QObject*>());
    QVERIFY(runs);
    QTRY_VERIFY(runs->count() > 0);
    QCOMPARE(runs->row(0).cells.at(1), QString("main.cpp \u00b7 cpp"));
    QVERIFY(runs->row(0).marked);
    shot("code-lab-metrics-finished");

    store().removeProject(root);
    QCOMPARE(s().projects.size(), std::size_t(0));
    QVERIFY(!s().currentSource.has_value());
    store().openScreen(ScreenId::Typing);
    window_->resize(1180, 760);  // the restart kept the narrow size
    settle();
  }

  void settingsAndBestSurviveARestart() {
    store().updateSettings({{"theme", "ember"}, {"mode", "words"}, {"wordsOption", 10}, {"fontSize", 36}});
    for (std::size_t i = 0; i < s().target.size(); ++i) {
      typeChar(s().target[s().typedLength]);
      QTest::qWait(45);  // a real pace, so the test counts
    }
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
    QVERIFY(!s().result->invalid);
    const int best = s().personalBest;
    QVERIFY(best > 0);

    restart();  // closing the window ends the program; everything was written already
    QTRY_VERIFY(s().hydrated);
    QCOMPARE(s().settings.theme, std::string("ember"));
    QCOMPARE(s().settings.fontSize, 36);
    QCOMPARE(s().personalBest, best);
    QVERIFY(!s().keyStats.empty());
    QCOMPARE(item("bestFigure")->property("text").toString(), QString::number(best));
    QVERIFY(QFile::exists(dataDir_.filePath("prefs.json")));
    QVERIFY(QFile::exists(dataDir_.filePath("quillow.sqlite")));
  }

  // The placement is stored once the window keeps still, and the next start opens the window
  // there; a maximised window keeps its normal geometry for when it leaves that state.
  void theWindowReopensWhereItWasLeft() {
    auto stored = [this] {
      QFile prefs(dataDir_.filePath("prefs.json"));
      return prefs.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(prefs.readAll()).object().value("window").toObject()
                                             : QJsonObject();
    };
    settle();  // the window is up: what changes now is the person's doing
    window_->setGeometry(30, 40, 760, 560);
    const QRect normal = window_->geometry();
    const QJsonObject normalJson{{"x", normal.x()},         {"y", normal.y()},  {"width", normal.width()},
                                 {"height", normal.height()}, {"maximized", false}};
    QTRY_COMPARE(stored(), normalJson);
    restart();
    QCOMPARE(window_->geometry(), normal);
    QVERIFY(!(window_->windowStates() & Qt::WindowMaximized));

    window_->showMaximized();
    QJsonObject maximisedJson = normalJson;
    maximisedJson["maximized"] = true;
    QTRY_COMPARE(stored(), maximisedJson);
    restart();
    QVERIFY(window_->windowStates() & Qt::WindowMaximized);
    QTest::qWait(700);  // longer than the window takes to settle: opening maximised stores nothing new
    QCOMPARE(stored(), maximisedJson);
  }

  void cleanupTestCase() {
    app_.reset();
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
