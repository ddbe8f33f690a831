// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and custom text dialogs: the blurred backdrop, the cards' entrance, keys kept
// from the session, saving on confirm.
#include "window_fixture.hpp"

#include "effects/backdrop_blur.hpp"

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

using namespace quillow;

class DialogsTest : public testing::WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { startProgram(); }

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
    settle();
    QTRY_VERIFY(backdrop->ready());  // the backdrop is captured again once the colours have changed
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
    // A wait on the condition, not a speed target: on a loaded machine a capture and its blur take
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(backdrop->image() != first, 10000);
    shot("settings-dialog-over-running-test");
    clickBackdrop("settingsDialog");
    settle();
    QVERIFY(!item("settingsDialog")->property("open").toBool());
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

  void cleanupTestCase() { stopProgram(); }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
