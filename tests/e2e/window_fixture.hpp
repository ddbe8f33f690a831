// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every window test starts from: the real program on a data folder of its own, its clock at
// the test moment, real key events, clicks and hovers checked to reach what they aim at, and
// waits on what the window shows (a view has entered, options have swapped, a dialog stands
// still), never on time. A test file derives its test class from WindowFixture.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "core_services.hpp"
#include "facades/store_facade.hpp"
#include "facades/style_facade.hpp"
#include "quillow_app.hpp"
#include "test_moment.hpp"

namespace quillow::testing {

class WindowFixture : public QObject {
 protected:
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
  // Types a words test of ten to its end with a slip taken back, so that its recording keeps a
  // deletion; the results screen is on its way.
  void typeTestWithACorrection() {
    store().updateSettings({{"mode", "words"}, {"wordsOption", 10}});
    store().newTest();
    typeTarget(3);
    typeChar(U'#');
    key(Qt::Key_Backspace, "\b");
    for (int i = 0; i < 400 && s().status != Status::Finished; ++i) typeChar(s().target[s().typedLength]);
    QCOMPARE(QString(statusName(s().status)), QString("finished"));
  }
  // Waits `ms` on the program's clock, not the real one: the session's clock moves on and its tick
  // runs, as if that much time had passed.
  void pass(double ms) {
    core_->skipClock(ms);
    store().tick();
  }
  // Types the next `count` characters of the target `gapMs` apart on the program's clock.
  void typeAtPace(std::size_t count, double gapMs) {
    for (std::size_t i = 0; i < count; ++i) {
      typeChar(s().target[s().typedLength]);
      pass(gapMs);
    }
  }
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
  // Whether the screen's view `name` is on show, built whole: a view coming in is built out of
  // sight while the screen before it leaves.
  bool viewShown(const char* name) {
    QQuickItem* view = findItem(window_->contentItem(), name);
    return view && view->isVisible();
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found = findItem(window_->contentItem(), name);
    if (!found) qFatal("no item named %s", name);
    return found;
  }
  // Scrolls every list and the screen area that hold the item, innermost first, so that it lies
  // inside the window.
  void scrollIntoView(QQuickItem* target) {
    for (QQuickItem* scroller = target->parentItem(); scroller; scroller = scroller->parentItem()) {
      if (!scroller->inherits("QQuickFlickable")) continue;
      const QRectF box = target->mapRectToItem(scroller, QRectF(0, 0, target->width(), target->height()));
      if (box.top() >= 0 && box.bottom() <= scroller->height()) continue;
      const qreal contentY = scroller->property("contentY").toReal();
      const qreal origin = scroller->property("originY").toReal();
      const qreal most = origin + qMax<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
      scroller->setProperty("contentY", qBound<qreal>(origin, contentY + box.center().y() - scroller->height() / 2, most));
      QTRY_VERIFY(!scroller->property("moving").toBool());
    }
  }
  // Resizes the window and waits until its content has the new size and what it started is over.
  void resizeWindow(int width, int height) {
    window_->resize(width, height);
    QTRY_VERIFY(window_->contentItem()->size() == QSizeF(width, height));
    settle();
  }
  QString counter() { return item("counter")->property("text").toString(); }
  // Whether the whole of `target` lies inside the screen area as it is scrolled now.
  bool inView(QQuickItem* target) {
    QQuickItem* scroller = item("screenScroller");
    const QRectF box = target->mapRectToItem(scroller, QRectF(0, 0, target->width(), target->height()));
    return target->isVisible() && box.top() >= 0 && box.bottom() <= scroller->height();
  }
  // How far `target`'s middle lies from the middle of the screen area's room under `above` (the
  // gap under `above` counted in the room's top, so up to half that gap reads as centred).
  qreal offCentreUnder(QQuickItem* target, QQuickItem* above) {
    QQuickItem* scroller = item("screenScroller");
    const qreal top = above->mapToItem(scroller, QPointF(0, above->height())).y();
    const qreal middle = target->mapToItem(scroller, QPointF(0, target->height() / 2)).y();
    return std::abs(middle - (top + scroller->height()) / 2);
  }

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
    launch();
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
  // Returns once the results database has done everything asked of it so far: its one worker
  // answers in order, so a read asked for now (a recording no test has) answers after them, and
  // after their answers reached the views.
  void waitForDatabase() {
    auto answered = std::make_shared<bool>(false);
    core_->readRecording(0, this, [answered](std::optional<TestRecording>) { *answered = true; });
    QTRY_VERIFY(*answered);
  }

  // Starts the program on a fresh data folder of its own (the test class's initTestCase), its
  // prefs.json holding `prefs` when given.
  void startProgram(const QJsonObject& prefs = {}) {
    QVERIFY(dataDir_.isValid());
    if (!prefs.isEmpty()) {
      QFile file(dataDir_.filePath("prefs.json"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.write(QJsonDocument(prefs).toJson()) > 0);
    }
    qputenv("QUILLOW_DATA_DIR", dataDir_.path().toLocal8Bit());
    qputenv("QUILLOW_STATE_DIR", (dataDir_.path() + "/state").toLocal8Bit());
    qputenv("QUILLOW_INSTANCE_NAME", ("quillow-e2e-" + QByteArray::number(QCoreApplication::applicationPid())));
    qputenv("QUILLOW_REDUCED_MOTION", "0");
    QuillowApp::setIdentity();
    launch();
    QCOMPARE(window_->title(), QString("Quillow"));
    QCOMPARE(window_->size(), QSize(1180, 760));
    QCOMPARE(window_->minimumSize(), QSize(720, 540));
    QTRY_VERIFY(s().hydrated);
  }
  // Ends the program (the test class's cleanupTestCase).
  void stopProgram() { app_.reset(); }

  // Waits until what a change started has run its course: the screen on show has entered and its
  // entrances are over, the top bar's options have swapped, every sliding fill (a tab bar's, the
  // top bar's) lies under its button, every dialog stands open or closed, no loader is loading,
  // every image painted on a worker is in and the window has its theme's colour.
  void settle() { QTRY_VERIFY2(settled(), qPrintable(unsettled_)); }
  bool settled() {
    if (window_->color() != app_->style()->bg()) return unsettledBy("the window's colour is changing");
    QQuickItem* root = window_->contentItem();
    QQuickItem* scroller = findItem(root, "screenScroller");
    QQuickItem* area = scroller ? scroller->parentItem() : nullptr;
    if (area && (area->property("shown") != area->property("current") || area->property("changing").toBool()))
      return unsettledBy("the screen has not changed yet");
    QQuickItem* content = nullptr;
    if (scroller)
      for (QQuickItem* child : scroller->property("contentItem").value<QQuickItem*>()->childItems())
        if (child->property("shift").isValid()) content = child;
    if (content && (content->opacity() < 1 || content->property("shift").toReal() != 0 || content->scale() != 1))
      return unsettledBy("the screen is entering");
    std::function<bool(QQuickItem*)> still = [&](QQuickItem* i) {
      if (i->property("shownMode").isValid() && i->property("mode").isValid()) {  // the top bar's option group
        if (i->property("shownMode") != i->property("mode")) return unsettledBy("the options are swapping");
        for (QQuickItem* loader : i->childItems())
          if (loader->opacity() < 1 || loader->x() != 0) return unsettledBy("the options are entering");
      }
      if (QQuickItem* panel = i->property("open").isValid() ? directChild(i, "dialogPanel") : nullptr) {
        const bool open = i->property("open").toBool();
        if (panel->opacity() != (open ? 1.0 : 0.0) || (open && panel->scale() != 1))
          return unsettledBy(i->objectName() + " is moving");
      }
      if (i->inherits("QQuickLoader") && i->property("status").toInt() == 2)  // Loader.Loading
        return unsettledBy(describe(i) + " is loading");
      if (i->isVisible() && i->property("painted").isValid() && !i->property("painted").toBool())
        return unsettledBy(describe(i) + " is being painted");  // an image painted on a worker
      if (i->isVisible() && i->property("tint").isValid())  // a sliding fill under a group's chosen button
        if (auto* target = i->property("target").value<QQuickItem*>()) {
          const QPointF at = target->mapToItem(i->parentItem(), QPointF(0, 0));
          if (std::abs(i->x() - at.x()) > 0.5 || std::abs(i->width() - target->width()) > 0.5)
            return unsettledBy(describe(i) + " is sliding");
        }
      if (i->isVisible() && i->property("entered").isValid() && i->property("entered").toReal() < 1)
        return unsettledBy(describe(i) + " is coming in");  // a card or a cell of a staggered entrance
      if (i->isVisible())
        for (QObject* o : i->children())  // entrances (EnterMotion) the item holds
          if (o->property("delay").isValid() && o->property("spring").isValid() && o->property("progress").toReal() < 1)
            return unsettledBy(describe(i) + " is entering");
      for (QQuickItem* child : i->childItems())
        if (!still(child)) return false;
      return true;
    };
    return still(root);
  }

 private:
  QString unsettled_;
  bool unsettledBy(const QString& why) {
    unsettled_ = why;
    return false;
  }
  static QQuickItem* directChild(QQuickItem* parent, const char* name) {
    for (QQuickItem* child : parent->childItems())
      if (child->objectName() == QLatin1String(name)) return child;
    return nullptr;
  }
  // Starts the program on the data folder, up to its shown and active window.
  void launch() {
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
};

}  // namespace quillow::testing
